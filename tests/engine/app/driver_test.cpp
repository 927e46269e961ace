/*
 * Checks the driver that plays the game from scripts and the application beneath it: how it
 * stores, restarts, layers its settings and keeps time. Many tests make a driver on one test
 * scene, act through it or through a script, and look at the messages, stored values or clock that
 * result. Kill, Quit and Restart are set against each other to show what outlives a run.
 */
#include "tools/drive/driver.h"

#include <fstream>
#include <sstream>

#include "app/timekeeper.h"
#include "engine/core/clock.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/storage/file_system.h"
#include "platform/storage/preferences.h"
#include "platform/storage/storage.h"
#include "tests/support/engine_test.h"
#include "tests/support/temporary_folder.h"
#include "tools/drive/script.h"

namespace {

using Drive::Driver;
using testing::ElementsAre;
using testing::HasSubstr;

Drive::DriverOptions OnTestScene() {
    return {.ContentRoots = TestContentRoots(), .Scene = "driver_targets"};
}

// Why the script failed; empty if it did not.
std::string FailureOf(const std::string& script) {
    // Each script gets a driver of its own, so one script's taps do not show in the next. The name
    // "test" is what messages put before the line number. Just a DriveError counts as the script's
    // failure; other exceptions pass through.
    Driver driver(OnTestScene());
    std::istringstream lines(script);
    try {
        RunScript(driver, lines, "test");
    } catch (const Drive::DriveError& failure) {
        return failure.what();
    }
    return {};
}

class LastWords final : public Engine::Component {
    void OnQuit() override { Platform::Preferences::SetInt("Quit", 1); }
    // The write has to report success even where nothing may be kept of it, as after the Kill in
    // the test below.
    void OnDestroy() override { EXPECT_TRUE(Platform::Storage::WriteFile("destroyed", "")); }
};

class Diary final : public Engine::Component {
public:
    std::vector<std::string> Lines;

private:
    void OnUpdate() override { Note("frame"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void Note(std::string_view what) {
        Lines.push_back(fmt::format("{} {:.1f} {:.1f}", what, Engine::Time::Real(), Engine::Time::Utc()));
    }
};

TEST(DriverTest, TapsByNamePathOrdinalTextAndPoint) {
    for (const std::string tap :
         {"tap Second/Buy", "tap Buy#2", "tap Buy two", "tap 270 480", "hold Buy#2 1"}) {
        EXPECT_EQ(FailureOf("expect-not Bought\n" + tap + "\nexpect Bought"), "") << tap;
    }
}

TEST(DriverTest, SaysWhereAndWhyACommandFails) {
    const std::map<std::string, std::string> cases{
        {"wait 1\n# note\ntap First/Buy",
         "test:3: tap First/Buy: a tap on Canvas/First/Buy would go to Canvas/Cover"},
        {"tap Bought", "nothing of that name"},
        {"tap 10 5000", "off the screen"},
        {"expect Faded", "not on the screen"},
        {"expect-not Buy two", "is on the screen"},
        {"wait-for Bought 2", "gave up after 2 s"},
        {"wait-tappable First/Buy 1", "gave up"},
        {"expect-error anything", "no such error line"},
        {"wait soon", "not a number"},
        {"wait 1 2", "usage: wait SECONDS"},
        {"dance", "no such command"},
        {"quit\ntree", "not running"},
        {"include nowhere.drive", "there is no script"},
    };
    for (const auto& [script, why] : cases) EXPECT_THAT(FailureOf(script), HasSubstr(why)) << script;
}

TEST(DriverTest, KeepsErrorLinesUntilTheyAreExpected) {
    Driver driver(OnTestScene());
    // The markup is taken off, the line outlives the restart, and expecting "second" removes that
    // line alone.
    Engine::Log::Error("<color=red>first</color>");
    driver.Restart();
    Engine::Log::Error("second");
    driver.ExpectError("second");
    EXPECT_THAT(driver.UnexpectedErrors(), ElementsAre("first"));
}

TEST(DriverTest, AQuitSavesAndACrashWritesNothingMore) {
    Driver driver(OnTestScene());
    Engine::GameObject::Create("Speaker").Add<LastWords>();
    driver.Kill();
    driver.Restart();
    EXPECT_FALSE(Platform::Preferences::HasKey("Quit"));
    EXPECT_FALSE(Platform::Storage::ReadFile("destroyed"));

    Engine::GameObject::Create("Speaker").Add<LastWords>();
    Platform::Device::Quit();
    driver.Wait(1);
    EXPECT_FALSE(driver.IsRunning());
    driver.Restart();
    EXPECT_TRUE(Platform::Preferences::HasKey("Quit"));
}

TEST(DriverTest, PreferencesReachTheDiskWithoutAQuit) {
    Driver driver(OnTestScene());
    Platform::Preferences::SetString("Language", "German");
    // Kill runs no OnQuit, so the value must have reached the storage within these 3 s.
    driver.Wait(3);
    driver.Kill();
    driver.Restart();
    EXPECT_EQ(Platform::Preferences::GetString("Language"), "German");
}

TEST(DriverTest, TheClockGoesOnFromTheLastDriverOnTheFolder) {
    const TemporaryFolder folder;
    auto options = OnTestScene();
    options.Game.DataDir = folder / "data";
    double left = 0;
    {
        Driver driver(options);
        // An hour ahead sets this clock apart from a freshly started one, so the second driver has
        // to take it from the folder. The block ends the first driver before the second opens the
        // same folder.
        driver.Away(3600);
        left = Engine::Time::Utc();
    }
    Driver driver(options);
    driver.Restart(60);
    EXPECT_NEAR(Engine::Time::Utc(), left + 60, 0.1);
}

TEST(ApplicationTest, LayersTheSettings) {
    const TemporaryFolder folder;
    std::filesystem::create_directories(folder / "content/settings");
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before the driver reads them.
    std::ofstream(folder / "content/settings/common.json")
        << R"({"A": "common", "B": "common", "C": "common"})";
    std::ofstream(folder / "content/settings/dev.json") << R"({"B": "dev", "C": "dev"})";
    std::ofstream(folder / "content/settings/prod.json") << R"({"A": "prod"})";
    std::ofstream(folder / "mine.json") << R"({"C": "mine"})";
    auto options = OnTestScene();
    options.ContentRoots.emplace_back(folder / "content");
    options.Game = {.Environment = "dev", .SettingsFile = folder / "mine.json"};

    const Driver driver(options);
    using Platform::Settings::Text;
    // A comes from the common file, B from that of the environment, and C from the separate
    // settings file, which wins over both. The prod file has no say in the dev environment.
    EXPECT_THAT((std::array{Text("A"), Text("B"), Text("C")}), ElementsAre("common", "dev", "mine"));
}

TEST(ApplicationTest, SleepAndMinimisingArePausesThatLoseNoTime) {
    App::Application application({}, {.Runtime = {.ContentRoots = TestContentRoots(), .Utc = 1000},
                                      .Files = std::make_shared<Platform::MemoryFileSystem>(),
                                      .Scene = "driver_targets"});
    const auto& diary = Engine::GameObject::Create("Diary").Add<Diary>();
    // Readings hold the seconds awake, the seconds in total and the calendar clock. Real time is
    // the total less the 50 it began with, so a total of 152 gives 102.
    App::Timekeeper timekeeper(application, {.Awake = 5, .Total = 50, .Utc = 1000});

    timekeeper.Advance({6, 51, 1001}, false);
    // The total grows by 101 but the time awake by 1. That gap becomes a pause at the old time and
    // a resume at the new one, with no frame in this step.
    timekeeper.Advance({7, 152, 1102}, false);  // The machine slept for 100 s.
    // The pause carries the last time given out, 102. What passes while minimised is made up on
    // return: 255 - 50 = 205.
    timekeeper.Advance({8, 153, 1103}, true);
    timekeeper.Advance({9, 254, 1204}, true);  // And again, while minimised.
    timekeeper.Advance({10, 255, 1205}, false);
    // Real time still moves on by one second, to 206, while Utc follows the clock back to 500.
    timekeeper.Advance({11, 256, 500}, false);  // The player set the clock back.
    EXPECT_THAT(diary.Lines, ElementsAre("frame 1.0 1001.0", "pause 1.0 1001.0", "resume 102.0 1102.0",
                                         "pause 102.0 1102.0", "resume 205.0 1205.0", "frame 206.0 500.0"));
}

}  // namespace
