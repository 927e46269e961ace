/*
 * Runs the whole game under a driver, or as the application itself for a saved game, and measures
 * it with a steady wall clock. Game time and wall time are separate here: waiting on the driver
 * advances the game as fast as the machine can, and only the clock readings around it are the
 * cost. Windows are opened at the point where drawing should begin to count, and the screen size
 * is then taken from the window.
 */
#include "game_bench.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <unistd.h>

#include "app/application.h"
#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/render/display.h"
#include "engine/scene/scene.h"
#include "game/factory/belt/conveyor_belt.h"
#include "game/factory/generators/pralo_generator_manager.h"
#include "game/factory/progression/progression_manager.h"
#include "game/factory/startup/pralo_loading_screen_manager.h"
#include "game/factory/startup/startup_steps.h"
#include "platform/device/desktop_device.h"
#include "platform/storage/data_folder.h"
#include "sdk/presentation/panels/panels_events.h"
#include "sdk/presentation/panels/panels_manager.h"
#include "tools/drive/autoplay/autoplay.h"
#include "tools/drive/driver.h"

namespace Bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Engine::Vec2 WindowSize{540, 960};
// Long enough for every slot to hold a pralo and the belt to carry a steady stream.
constexpr double FillSeconds = 90;
// Wall time, unlike the fill time above, which is game time.
constexpr double LongestStartSeconds = 60;

const Engine::DisplayOptions Window{.Title = "pralo-bench", .Size = WindowSize};

/// Longer than this, a frame shows as a stutter.
constexpr double NoticedSeconds = 0.05;
constexpr int DrawEvery = 4;
constexpr std::size_t SlowestShown = 8;
/// Long enough for a dialog to finish opening or closing.
constexpr double DialogSeconds = 2;
/// Long enough for the game to welcome the player back.
constexpr double AwaySeconds = 4 * 3600;

struct TimedFrame {
    // Wall time spent on the frame, its drawing included if it was drawn.
    double Seconds = 0;
    // The game's own clock at the end of the frame, which tells where in the run a slow frame
    // came.
    double GameSeconds = 0;
    std::string Scene;
};

// Goes by the belt's list of machines. A station must be owned before it is upgraded, so a missing
// one is unlocked first, and a refusal throws because a floor with fewer stations would give a
// mean that cannot be compared. The upgrade is the difference to the maximum: with 1 of 50 levels,
// 49 are added.
void BuyEverything() {
    auto& stations = *PraloGeneratorManager::Instance();
    for (const auto& machine : ConveyorBelt::Instance()->MachinesData) {
        const std::string& name = machine.GeneratorName;
        if (stations.GetGeneratorAmount(name) == 0 && !stations.UnlockGenerator(name, true)) {
            throw std::runtime_error("the station " + name + " cannot be bought");
        }
        // The highest level is the quickest, and so the busiest.
        stations.UpgradeGenerator(
            name, stations.GetMaxAmountOfGenerators() - stations.GetGeneratorAmount(name), true);
        // The first slot is left out: a machine of three slots has 1 and 2 unlocked here.
        for (int slot = 1; slot < ConveyorBelt::GetMachineMaxSlots(name); ++slot)
            stations.UnlockGeneratorSlot(name);
        stations.AutomateGeneration(name);
    }
}

/// The logos stand still on purpose; that pause says nothing about how quickly the game starts.
void SkipLogoPause() {
    // The splash is still inactive before the first frame.
    for (auto* logos : Engine::Scenes::Root().GetAllInChildren<PraloCompanyLogoManager>()) {
        // Has to happen after the application has built the splash and before its first frame,
        // while the times have not been used yet.
        logos->StayTime = logos->FadeoutTime = logos->DelayLoadingBar = logos->MinDelayToLoadNextScene = 0;
    }
}

void PrepareBusyFloor(Drive::Driver& game) {
    Drive::SkipTutorials(game);
    Drive::SkipTo(game, ProgressionManager::Instance()->GetLastLevel() + 1);
    // BuyEverything uses the belt and the stations of the factory floor, so the game has to be
    // back there before it runs.
    Drive::LeaveHouse(game);
    BuyEverything();
    game.Wait(FillSeconds);
}

// Empty slots stay in the table, so its size would not do as the number of objects.
std::size_t LiveObjects() {
    return std::ranges::count_if(Engine::Detail::objectSlots, [](const Engine::Detail::ObjectSlot& slot) {
        return slot.Occupant != nullptr;
    });
}

/// Shows each dialog of the main panel manager in turn, and closes it again.
void OpenEveryDialog(Drive::Driver& game) {
    // The names are copied out before anything opens, so the loop below holds no pointers into a
    // scene that the dialogs change.
    std::vector<std::string> names;
    for (const auto* manager : Engine::Scenes::Root().GetAllInChildren<TalwickSdk::PanelsManager>()) {
        if (manager->ID != 0) continue;
        for (const auto& panel : manager->Panels) names.push_back(panel.PanelName);
    }
    for (const std::string& name : names) {
        TalwickSdk::PanelsEvents::ShowPanel(name, TalwickSdk::PanelBehavior::RemoveFromStack);
        game.Wait(DialogSeconds);
        TalwickSdk::PanelsEvents::Back();
        // Lets the dialog finish closing before the next one opens, which makes four seconds of
        // game time for each name.
        game.Wait(DialogSeconds);
    }
}

/// A folder of its own under the system's temporary one, removed with all it holds.
class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp replaces the six X in place, so it needs a string it may write to. If it fails,
        // the constructor throws and the destructor does not run, as there is no folder to remove.
        std::string pattern = (std::filesystem::temp_directory_path() / "pralo-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a folder for the saves");
        path_ = pattern;
    }
    // A copy would share the folder, and the first of the two to be destroyed would delete it
    // under the other.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        // With an error code a failed removal does not throw; an exception leaving a destructor
        // would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The first two numbers in statm are the total and the resident size in pages. With pages of 4096
// bytes, 25000 resident pages give 100000 KB. If the file cannot be read the result is 0.
long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

double FloorMicrosecondsPerFrame(int frames) {
    Drive::Driver game({.ContentRoots = {App::InstalledContent()}, .Size = WindowSize});
    PrepareBusyFloor(game);

    // Opened only now, so that the long preparation is not drawn. One frame is then drawn before
    // the clock starts, to keep the cost of the first drawing out of the mean.
    Engine::Display display(Window);
    Engine::Screen::SetSize(display.Size());
    game.Wait(Engine::Runtime::FrameSeconds);
    display.Draw();
    display.Present();
    const auto started = Clock::now();
    for (int frame = 0; frame < frames; ++frame) {
        game.Wait(Engine::Runtime::FrameSeconds);
        display.Draw();
        display.Present();
    }
    const std::chrono::duration<double, std::micro> spent = Clock::now() - started;
    // A run with errors gives no result, as its frames may have skipped work.
    if (!game.UnexpectedErrors().empty()) throw std::runtime_error(game.UnexpectedErrors().front());
    return spent.count() / frames;
}

void StartSavedGame(const std::filesystem::path& dataFolder) {
    if (!std::filesystem::exists(dataFolder / "player.sav")) {
        throw std::runtime_error(dataFolder.string() + " holds no saved game");
    }
    // Comes before the application, which needs the window's size, and so is also destroyed after
    // it.
    Engine::Display display(Window);
    const App::Launch launch{
        .Runtime = {.ContentRoots = {App::InstalledContent()}},
        .Files = std::make_shared<Platform::DataFolder>(dataFolder),
        .Device = std::make_shared<Platform::DesktopDevice>(),
        .ScreenSize = display.Size(),
    };
    App::Application game(App::Options{}, launch);
    SkipLogoPause();

    const auto started = Clock::now();
    auto last = started;
    while (!Drive::IsFloorReady()) {
        if (Clock::now() - started > std::chrono::duration<double>(LongestStartSeconds)) {
            throw std::runtime_error("the floor did not open");
        }
        const auto now = Clock::now();
        // Each frame advances the game by the wall time since the one before, so waits in the
        // loading last as long as they would for the player. After a frame of 40 ms the next one
        // gets 0.04.
        game.Frame(std::chrono::duration<double>(now - last).count());
        last = now;
        display.Draw();
        display.Present();
    }
    // Pictures drawn for the first time show from the next frame.
    if (!display.IsComplete()) {
        game.Frame(std::chrono::duration<double>(Clock::now() - last).count());
        display.Draw();
        display.Present();
    }
    game.Quit();
}

void ReportFrameTimes(int level) {
    std::optional<Engine::Display> display;
    std::vector<TimedFrame> steady;
    std::size_t frames = 0;
    std::size_t loadFrames = 0;
    bool loading = false;
    // Runs after each frame of the driver and sorts it into load frames or steady ones. It refers
    // to the locals above, which are declared before the driver and so outlive it.
    const auto draw = [&](double frameSeconds) {
        const auto started = Clock::now();
        // The game draws every frame, the one that loads a scene included, and so its first sight of that
        // scene belongs to the load.
        if ((++frames % DrawEvery == 0 || loading) && display) {
            display->Draw();
            display->Present();
        }
        const double seconds = frameSeconds + std::chrono::duration<double>(Clock::now() - started).count();
        const auto screen = PraloLoadingScreenManager::Instance();
        // The flag is taken and cleared before the loading screen is checked. The other way round,
        // a visible screen would leave it set and a later steady frame would count as a load.
        if (std::exchange(loading, false) || (screen && screen->IsVisible())) {
            ++loadFrames;
        } else {
            steady.push_back({seconds, Engine::Time::Now(), Engine::Scenes::ActiveName()});
        }
    };
    const Engine::Object listener;
    Engine::Scenes::OnLoaded.Subscribe(&listener, [&](const std::string&) { loading = true; });

    // Saves go to real files, as they would on a device.
    const ScratchFolder saves;
    display.emplace(Window);
    Drive::Driver game({.Game = {.DataDir = saves.Path().string()},
                        .ContentRoots = {App::InstalledContent()},
                        .Size = WindowSize,
                        .AfterFrame = draw});
    Engine::Screen::SetSize(display->Size());
    Drive::Autoplay(game, level);
    OpenEveryDialog(game);
    // Minimised, the game saves; shown again, it welcomes the player back.
    const auto left = Clock::now();
    game.Away(AwaySeconds);
    const std::chrono::duration<double, std::milli> away = Clock::now() - left;
    game.Wait(DialogSeconds);

    // Counted before the list is cut to the slowest few. The label over_50_ms below is plain text
    // and has to change along with NoticedSeconds.
    const auto slow =
        std::ranges::count_if(steady, [](const TimedFrame& frame) { return frame.Seconds > NoticedSeconds; });
    fmt::print("frames {} scene_load_frames {} over_50_ms {}\n", frames, loadFrames, slow);
    fmt::print("ms {:.1f} to minimise, save, come back and play one frame\n", away.count());
    std::ranges::sort(steady, std::greater{}, &TimedFrame::Seconds);
    // Without the minimum, a run of fewer than eight steady frames would be padded with blank
    // entries.
    steady.resize(std::min(steady.size(), SlowestShown));
    for (const TimedFrame& frame : steady) {
        fmt::print("ms {:.1f} at {:.1f} s in {}\n", frame.Seconds * 1000, frame.GameSeconds, frame.Scene);
    }
    // Errors are printed rather than thrown, so the times measured are still reported.
    for (const std::string& error : game.UnexpectedErrors()) fmt::print("error {}\n", error);
}

void ReportMemoryOverTime(double hours) {
    constexpr double SampleSeconds = 1800;
    Drive::Driver game({.ContentRoots = {App::InstalledContent()}, .Size = WindowSize});
    Engine::Display display(Window);
    Engine::Screen::SetSize(display.Size());
    PrepareBusyFloor(game);
    // Samples at the start and after each half hour: 8 hours give 17 lines, from 0.0 to 8.0. The
    // game runs on for another half hour after the last line, and errors from that stretch count
    // too.
    for (double played = 0; played <= hours * 3600; played += SampleSeconds) {
        display.Draw();
        display.Present();
        fmt::print("game_hours {:.1f} objects {} rss_kb {}\n", played / 3600, LiveObjects(),
                   ResidentKilobytes());
        // Output to a file or pipe is buffered, so without this the lines of a long run would
        // arrive late, or be lost in a crash.
        std::fflush(stdout);
        game.Wait(SampleSeconds);
    }
    if (!game.UnexpectedErrors().empty()) throw std::runtime_error(game.UnexpectedErrors().front());
}

}  // namespace Bench
