#include "engine/render/display.h"

#include <SDL.h>

#include "engine/render/batch.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/pictures.h"
#include "engine/scene/scene.h"

#if defined(__SANITIZE_ADDRESS__)
/// The software renderer compiles its shaders on the thread that draws, and its compiler keeps thread-local
/// data that the C library places in a block of the heap. The sanitizer guesses the bounds of such a block
/// from a header that the C library stopped writing long ago: whenever the block starts 16 bytes into a page,
/// it reads the allocator's own header in its place, and the leak check at exit scans from a small bogus
/// address and crashes. Without the guess, the check still scans these blocks, as allocations of the dynamic
/// linker.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace Engine {
namespace {

constexpr Color BarColor{0.11F, 0.08F, 0.17F, 1};

[[noreturn]] void Fail(const std::string& what) {
    throw DisplayError(what + ": " + SDL_GetError());
}

template <class T>
T* Required(T* made, const std::string& what) {
    if (made == nullptr) Fail(what);
    return made;
}

class VideoSystem {
public:
    explicit VideoSystem(bool offscreen) {
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (offscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            // Nobody would read the quit event that the library makes of a signal.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        } else {
            // Left to itself the library would settle for a window that nobody can see.
            const char* drivers = SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11";
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_DEFAULT);
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
    }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem() {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
};

/// X11 sizes windows in device pixels, and leaves it to each program to be larger on a dense screen. The
/// number of pixels is a surer sign of one than the measures that a monitor reports.
float DesktopScale() {
    constexpr float OrdinaryShortSide = 1080;
    constexpr float Step = 0.5F;
    SDL_Rect screen;
    if (SDL_GetDisplayBounds(0, &screen) != 0) return 1;
    const float scale = static_cast<float>(std::min(screen.w, screen.h)) / OrdinaryShortSide;
    return std::max(1.0F, std::floor(scale / Step) * Step);
}

Vec2 FittedToDesktop(Vec2 size) {
    constexpr float RoomForTitleBar = 48;
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    const float scale = DesktopScale();
    const Vec2 room = (Vec2(desktop.w, desktop.h) - Vec2{0, RoomForTitleBar * scale}) / size;
    return size * std::min({scale, room.x, room.y});
}

SDL_Window* OpenWindow(const DisplayOptions& options) {
    const Vec2 size = options.Offscreen ? options.Size : FittedToDesktop(options.Size);
    const Uint32 flags =
        options.Offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    const auto create = [&](Uint32 extra) {
        return SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                Truncate(size.x), Truncate(size.y), flags | extra);
    };
    // Asking for OpenGL now saves the renderer from closing the window and opening another.
    SDL_Window* window = create(SDL_WINDOW_OPENGL);
    return Required(window != nullptr ? window : create(0), "Cannot open the window");
}

void Fill(SDL_Renderer* renderer, Color color) {
    const auto byte = [](float fraction) { return static_cast<Uint8>(std::lround(Clamp01(fraction) * 255)); };
    SDL_SetRenderDrawColor(renderer, byte(color.R), byte(color.G), byte(color.B), 255);
    SDL_RenderClear(renderer);
}

}  // namespace

struct Display::Parts {
    explicit Parts(const DisplayOptions& options)
        : Options(options),
          Video(options.Offscreen),
          Window(OpenWindow(options), SDL_DestroyWindow),
          Renderer(Required(SDL_CreateRenderer(Window.get(), -1, 0), "Cannot draw in the window"),
                   SDL_DestroyRenderer) {}

    Vec2 OutputSize() const {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(Renderer.get(), &width, &height);
        return glm::max(Vec2(width, height), 1.0F);
    }

    /// What the bars leave.
    SDL_Rect Viewport() const {
        const Vec2 output = OutputSize();
        const int width = Truncate(std::ceil(std::min(output.x, output.y * Options.WidestAspect)));
        return {(Truncate(output.x) - width) / 2, 0, width, Truncate(output.y)};
    }

    DisplayOptions Options;
    VideoSystem Video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> Window;
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> Renderer;
    /// Stands in for an unseen window, which cannot change its size.
    Texture Target;
    Batch Quads{Renderer.get()};
    Pictures Sprites{Quads};
    GlyphAtlas Glyphs{Quads};
};

Display::Display(const DisplayOptions& options) : parts_(std::make_unique<Parts>(options)) {
    constexpr int LeastWidth = 180;
    constexpr int LeastHeight = 320;
    if (options.Offscreen) {
        Resize(options.Size);
    } else {
        SDL_SetWindowMinimumSize(parts_->Window.get(), LeastWidth, LeastHeight);
    }
}

Display::~Display() = default;

Vec2 Display::Size() const {
    const SDL_Rect viewport = parts_->Viewport();
    return {viewport.w, viewport.h};
}

void Display::Resize(Vec2 size) {
    if (!parts_->Options.Offscreen)
        return SDL_SetWindowSize(parts_->Window.get(), Truncate(size.x), Truncate(size.y));
    SDL_Texture* target =
        Required(SDL_CreateTexture(parts_->Renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   Truncate(size.x), Truncate(size.y)),
                 "Cannot draw at that size");
    SDL_SetRenderTarget(parts_->Renderer.get(), target);
    parts_->Target = Texture(target, SDL_DestroyTexture);
}

Vec2 Display::ToScreen(Vec2 windowPoint) const {
    const Vec2 output = parts_->OutputSize();
    if (!parts_->Options.Offscreen) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(parts_->Window.get(), &width, &height);
        windowPoint *= output / glm::max(Vec2(width, height), 1.0F);
    }
    return {windowPoint.x - static_cast<float>(parts_->Viewport().x), output.y - windowPoint.y};
}

void Display::SetIcon(const Sprite& sprite) {
    auto icon = Bitmap::ReadPng(sprite.File);
    if (!icon) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->Bytes.data(), icon->Width, icon->Height,
                                                              32, icon->Pitch(), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(parts_->Window.get(), surface);
    SDL_FreeSurface(surface);
}

void Display::Draw() {
    SDL_Renderer* renderer = parts_->Renderer.get();
    const SDL_Rect viewport = parts_->Viewport();
    const Vec2 size = Size();
    const Camera* camera = Camera::Main();
    const Color background = camera != nullptr ? camera->Background : Camera::DefaultBackground;
    const bool hasBars = size != parts_->OutputSize();

    SDL_RenderSetViewport(renderer, &viewport);
    Fill(renderer, hasBars ? BarColor : background);
    parts_->Glyphs.Trim();
    const auto gather = [&] {
        parts_->Sprites.Finish();
        parts_->Quads.Begin(size.y);
        Painter painter(parts_->Quads, parts_->Sprites, parts_->Glyphs, size);
        if (hasBars) painter.DrawRect({}, {{}, size}, background);
        DrawObjects(painter, Scenes::Root());
    };
    gather();
    // Pictures and letters seen for the first time were made meanwhile; a frame that would leave any out is
    // gathered again with them.
    if (parts_->Sprites.LeftOut() || parts_->Quads.IsWaiting()) {
        parts_->Quads.Discard();
        gather();
    }
    parts_->Quads.Flush();
}

bool Display::IsComplete() const {
    return !parts_->Quads.IsWaiting() && !parts_->Sprites.IsWaiting();
}

void Display::Present() {
    if (parts_->Options.Offscreen) {
        SDL_RenderFlush(parts_->Renderer.get());
    } else {
        SDL_RenderPresent(parts_->Renderer.get());
    }
}

Bitmap Display::Capture() {
    Draw();
    if (!IsComplete()) Draw();
    const SDL_Rect viewport = parts_->Viewport();
    Bitmap pixels = Bitmap::Blank(viewport.w, viewport.h);
    if (SDL_RenderReadPixels(parts_->Renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.Bytes.data(),
                             pixels.Pitch()) != 0) {
        Fail("Cannot read the screen");
    }
    return pixels;
}

void Display::SavePng(const std::filesystem::path& file) {
    if (!Capture().WritePng(file)) Fail("Cannot write " + file.string());
}

}  // namespace Engine
