#include "game_bench.h"

#include <chrono>
#include <stdexcept>

#include "app/application.h"
#include "engine/core/screen.h"
#include "engine/render/display.h"
#include "engine/scene/scene.h"
#include "game/factory/belt/conveyor_belt.h"
#include "game/factory/generators/pralo_generator_manager.h"
#include "game/factory/progression/progression_manager.h"
#include "game/factory/startup/startup_steps.h"
#include "platform/device/desktop_device.h"
#include "platform/storage/data_folder.h"
#include "tools/drive/autoplay/autoplay.h"
#include "tools/drive/driver.h"

namespace Bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Engine::Vec2 WindowSize{540, 960};
// Long enough for every slot to hold a pralo and the belt to carry a steady stream.
constexpr double FillSeconds = 90;
constexpr double LongestStartSeconds = 60;

const Engine::DisplayOptions Window{.Title = "pralo-bench", .Size = WindowSize};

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
        for (int slot = 1; slot < ConveyorBelt::GetMachineMaxSlots(name); ++slot)
            stations.UnlockGeneratorSlot(name);
        stations.AutomateGeneration(name);
    }
}

/// The logos stand still on purpose; that pause says nothing about how quickly the game starts.
void SkipLogoPause() {
    // The splash is still inactive before the first frame.
    for (auto* logos : Engine::Scenes::Root().GetAllInChildren<PraloCompanyLogoManager>()) {
        logos->StayTime = logos->FadeoutTime = logos->DelayLoadingBar = logos->MinDelayToLoadNextScene = 0;
    }
}

}  // namespace

double FloorMicrosecondsPerFrame(int frames) {
    Drive::Driver game({.ContentRoots = {App::InstalledContent()}, .Size = WindowSize});
    Drive::SkipTutorials(game);
    Drive::SkipTo(game, ProgressionManager::Instance()->GetLastLevel() + 1);
    Drive::LeaveHouse(game);
    BuyEverything();
    game.Wait(FillSeconds);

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
    if (!game.UnexpectedErrors().empty()) throw std::runtime_error(game.UnexpectedErrors().front());
    return spent.count() / frames;
}

void StartSavedGame(const std::filesystem::path& dataFolder) {
    if (!std::filesystem::exists(dataFolder / "player.sav")) {
        throw std::runtime_error(dataFolder.string() + " holds no saved game");
    }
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
        game.Frame(std::chrono::duration<double>(now - last).count());
        last = now;
        display.Draw();
        display.Present();
    }
    game.Quit();
}

}  // namespace Bench
