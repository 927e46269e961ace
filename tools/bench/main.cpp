// pralo-bench: the cost of a frame, of a made-up scene of sprites or of the game's busiest floor, and the
// time the game takes to start.
#include <chrono>
#include <optional>
#include <span>

#include <fmt/format.h>

#include "engine/animation/tween.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/runtime.h"
#include "game_bench.h"

namespace {

using namespace Engine;

constexpr int Frames = 600;
constexpr int Width = 540;
constexpr int Height = 960;
constexpr int SpritesPerParent = 10;
// Must outlast the measured frames, or the sprites would come to rest and the later frames would
// cost less. It does so as long as a frame advances the game by well under a second.
constexpr float TweenSeconds = 600;

// The counts, sizes and defaults are written out by hand, so they have to follow the constants
// above and the defaults in Measure.
constexpr std::string_view Usage =
    R"(Usage: pralo-bench update [SPRITES]   half-transparent 64 x 64 sprites, ten to a parent, each moved by its
                                      own tween: the scene and the tweens alone (2000 sprites)
       pralo-bench draw [SPRITES]     the same, drawn in a window of 540 x 960 (300 sprites)
       pralo-bench floor              the last level, all bought and busy, drawn in a window of 540 x 960
       pralo-bench start DIR          opens the game saved in DIR up to its first drawn floor, and ends
       pralo-bench frames [LEVEL]     plays a new game up to the floor of LEVEL (2), opens every dialog and
                                      is minimised, and lists the slowest frames outside scene loads
       pralo-bench soak [HOURS]       runs the busy floor for HOURS of game time (8), and prints its live
                                      objects and memory every half hour
Each of the first three prints us_per_frame, the mean over 600 frames.
)";

/// From pixels, counted from the window's top left.
Vec2 WorldPoint(int x, int y) {
    // Moves the origin to the middle of the window and turns y upwards: (270, 480) becomes (0, 0),
    // and the top left corner is 270 art units to the left and 480 up.
    return Vec2(x - Width / 2, Height / 2 - y) / ArtUnitsPerWorldUnit;
}

void Populate(int sprites) {
    // The size is half the window's height, 480 art units, so one art unit covers one pixel.
    GameObject::Create("Camera").Add<Camera>().Size = WorldPoint(0, 0).y;
    const auto square = Assets::Require<Sprite>("square");
    GameObject* parent = nullptr;
    for (int index = 0; index < sprites; ++index) {
        // Index 0 always makes a parent, so the pointer is set before its first use. 25 sprites
        // get three parents, the last with five children.
        if (index % SpritesPerParent == 0) parent = &GameObject::Create("Parent");
        GameObject& object = GameObject::Create("Sprite", parent);
        object.Add<SpriteRenderer>().SetSprite(square);
        // Scatters the sprites the same way on every run. 37 shares no factor with 540, nor 91
        // with 960, so a column comes back only after 540 sprites and a row after 960. Sprite 1
        // lands at (37, 91), sprite 15 at (15, 405).
        object.GetTransform().SetLocalPosition(
            WorldPoint(index % Width * 37 % Width, index % Height * 91 % Height));
        Tween::LocalMove(object, {}, TweenSeconds).Eased(Ease::InOutQuad);
    }
}

double MicrosecondsPerFrame(bool draw, int sprites) {
    std::optional<Display> display;
    if (draw) display.emplace(DisplayOptions{.Title = "pralo-bench", .Size = {Width, Height}});
    Runtime runtime({.ContentRoots = {BENCH_CONTENT}});
    if (display) Screen::SetSize(display->Size());
    // Objects and assets need the runtime, so this comes after it. The frame that follows is not
    // timed, which keeps first-time work out of the mean.
    Populate(sprites);
    runtime.Frame();

    const auto started = std::chrono::steady_clock::now();
    for (int frame = 0; frame < Frames; ++frame) {
        runtime.Frame();
        if (!display) continue;
        display->Draw();
        display->Present();
    }
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - started).count() /
           Frames;
}

// Returns the exit code. A mode with a wrong number of arguments, or with a level or hours that
// are unreadable or not above zero, is not handled in its own block but falls through to the last
// one, which prints the usage and returns 2.
int Measure(std::span<char*> arguments) {
    const std::string_view mode = arguments.size() > 1 ? arguments[1] : "";
    if (mode == "floor" && arguments.size() == 2) {
        fmt::print("us_per_frame {:.1f}\n", Bench::FloorMicrosecondsPerFrame(Frames));
        return 0;
    }
    if (mode == "start" && arguments.size() == 3) {
        Bench::StartSavedGame(arguments[2]);
        return 0;
    }
    if (mode == "frames" && arguments.size() <= 3) {
        const int level = arguments.size() == 3 ? ParseNumber<int>(arguments[2]).value_or(0) : 2;
        if (level > 0) {
            Bench::ReportFrameTimes(level);
            return 0;
        }
    }
    if (mode == "soak" && arguments.size() <= 3) {
        const double hours = arguments.size() == 3 ? ParseNumber<double>(arguments[2]).value_or(0) : 8;
        if (hours > 0) {
            Bench::ReportMemoryOverTime(hours);
            return 0;
        }
    }
    const bool draw = mode == "draw";
    const int usual = draw ? 300 : 2000;
    // An unreadable count becomes -1 and not 0, because 0 is allowed and measures an empty scene.
    const int sprites = arguments.size() > 2 ? ParseNumber<int>(arguments[2]).value_or(-1) : usual;
    if ((!draw && mode != "update") || sprites < 0 || arguments.size() > 3) {
        fmt::print(stderr, "{}", Usage);
        return 2;
    }
    fmt::print("us_per_frame {:.1f}\n", MicrosecondsPerFrame(draw, sprites));
    return 0;
}

}  // namespace

// A failure while measuring ends with 1 and its message on the error stream, apart from the 2 for
// wrong usage.
int main(int argc, char** argv) try {
    return Measure(std::span(argv, argc));
} catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return 1;
}
