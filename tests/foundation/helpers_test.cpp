/*
 * Checks SDK helpers through their visible effects: log lines, parsed configuration, server time,
 * dates, prerequisites, UI extensions and analytics. The SdkTest cases mostly start the SDK on a
 * small JSON configuration, change the player or the clock, then read the result back through
 * static helpers. Order matters in the logging and analytics cases, which repeat a call before and
 * after a switch to show that the switch decides.
 */
#include "engine/core/clock.h"
#include "sdk/foundation/helpers/config_helper.h"
#include "sdk/foundation/helpers/extensions.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/foundation/helpers/time_helper.h"
#include "sdk/foundation/prerequisites/prerequisites.h"
#include "tests/support/sdk_test.h"

using namespace TalwickSdk;
using namespace GameModeConstants;

namespace {

using HelpersTest = SdkTest;

template <class T>
struct Speaker {
    // The log call sits in a lambda, in a static member of a class template that returns another
    // template, yet the logged name must come out as plain Speaker.
    static std::vector<T>* Speak(const std::string& tag) {
        [&] { LogHelper::LogSdk("about " + tag, tag); }();
        return nullptr;
    }
};

TEST_F(HelpersTest, LogLinesNameTheCallingClassAndObeyTheConfiguration) {
    LogHelper::LogError("too early");
    StartSdk();
    Speaker<int>::Speak("Quiet");
    // Quiet was spoken before this flag was set and must not appear. From here the tag decides:
    // Shop is ignored, Tutorial passes.
    Configuration().DebugSdkEvents = true;
    Configuration().IgnoredTagsInSdkLogs = {"Shop"};
    Speaker<int>::Speak("Shop");
    Speaker<int>::Speak("Tutorial");
    EXPECT_TRUE(Logged("<color=cyan>Speaker</color> :: about Tutorial"));
    for (const char* text : {"too early", "about Quiet", "about Shop"}) EXPECT_FALSE(Logged(text)) << text;
}

// A configured 0 reads back as 60. Blank text, a missing key and a $type that is no prerequisite
// each give an empty optional.
TEST_F(HelpersTest, ConfigurationKeepsDefaultsAndRefusesForeignTypes) {
    StartSdk(R"({"zero": {"SecondsBetweenPlayerDataLocalSaves": 0}, "blank": "",
                 "foreign": [{"$type": "TalwickSdk.Backend.CurrencyCost"}]})");
    EXPECT_EQ(ConfigHelper::LoadConfig<BackendConfiguration>("zero")->SecondsBetweenPlayerDataLocalSaves, 60);
    EXPECT_FALSE(ConfigHelper::LoadConfig<int>("blank"));
    EXPECT_FALSE(ConfigHelper::LoadConfig<int>("missing"));
    EXPECT_FALSE(ConfigHelper::LoadConfig<PrerequisiteList>("foreign"));
    ExpectError("while deserializing Json");
    EXPECT_EQ(JsonHelper::DeserializeObjectList<int>("[1,2]"), (std::vector{1, 2}));
    EXPECT_EQ(JsonHelper::SerializeObjectList(std::vector{0}), R"({"items":[0]})");
}

TEST_F(HelpersTest, TheClockAddsRealTimeAndTravelToTheServersAndIgnoresTheDevice) {
    StartSdk(R"({"server_time": 1000})");
    Player().AddTimeTravel(60);
    Wait(2.9);
    // Moving the device clock must change nothing: 1000 from the server, 60 of travel and 2.9
    // seconds waited make 1062.9, cut to 1062.
    Time::SetUtc(5);
    EXPECT_EQ(TimeHelper::GetTimeInServer(), 1062);
}

TEST_F(HelpersTest, AServerTimeThatIsNoWholeNumberCountsAsAbsent) {
    StartSdk(R"({"server_time": "12.5"})");
    EXPECT_EQ(TimeHelper::GetTimeInServer(), Truncate<std::int64_t>(Time::Utc()));
}

TEST(DateTest, ParsesAndFormats) {
    // Offsets are converted to UTC and fractions dropped, so 01:00:05.5 at +02:00 becomes 23:00:05
    // on the previous day, here also the previous year.
    const std::pair<const char*, const char*> cases[] = {
        {"2028-02-29", "2028-02-29 00:00:00"},
        {"03/31/2027 6:30 PM", "2027-03-31 18:30:00"},
        {"2027-01-01T01:00:05.5+02:00", "2026-12-31 23:00:05"},
        {"2027/3/1 12:00:00Z", "2027-03-01 12:00:00"}};
    for (const auto& [text, moment] : cases) {
        EXPECT_EQ(TimeHelper::FormatDate(TimeHelper::ParseDate(text).value(), "yyyy-MM-dd HH:mm:ss"), moment);
    }
    // One bad part refuses the whole text: 2027 has no February 29, no hour 25 exists, and a
    // trailing x is not skipped.
    for (const char* text :
         {"", "soon", "2027-02-29", "2027-01-01 25:00", "2027-01-01x", "99999999999-1-1"}) {
        EXPECT_FALSE(TimeHelper::ParseDate(text)) << text;
    }
}

TEST_F(HelpersTest, Prerequisites) {
    StartSdk("{}");
    Player().SetCounter("wins", 3, MAIN_GAME, false);
    Player().ChangeCurrency("hard", 7, MAIN_GAME);
    Player().SetFlag("seen", true, MAIN_GAME);
    Player().SetTimer("gift", TimeHelper::GetTimeInServer() - 3600, MAIN_GAME, false);

    // Each date is the left operand, so 2020 "lt" holds because 2020 lies before now. A date that
    // cannot be parsed fails even under "ne", and a counter asked for in the event mode does not
    // see the 3 wins of the main game.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"Counter", R"("Key": "wins", "Amount": 3)", true},
        {"Counter", R"("Key": "wins", "Amount": 3, "Comparison": "gt")", false},
        {"Counter", R"("Key": "wins", "Amount": 3, "GameMode": "LimitedTimeEvent")", false},
        {"Currency", R"("Currency": "hard", "Amount": 8, "Comparison": "lt")", true},
        {"Flag", R"("Key": "seen", "Value": true)", true},
        {"Flag", R"("Key": "seen", "Comparison": "gt")", false},
        {"GameMode", R"("GameMode": "LimitedTimeEvent", "Comparison": "ne")", true},
        {"LastSceneLoaded", R"("SceneName": "game")", false},
        {"Timer", R"("Key": "gift", "Amount": 3600)", true},
        {"StartTimer", R"("Key": "gift", "Amount": 3600, "Comparison": "le")", false},
        {"Time", R"("Date": "2020-01-01", "Comparison": "lt")", true},
        {"Time", R"("Date": "2090-01-01", "Comparison": "lt")", false},
        {"Time", R"("Date": "soon", "Comparison": "ne")", false},
        {"Subscription", R"("ItemName": "vip")", true},
        {"TutorialFinished", R"("TutorialId": "unknown")", false}};
    for (const auto& [kind, members, holds] : cases) {
        const std::string json = fmt::format(R"([{{"$type": "TalwickSdk.{}Prereq", {}}}])", kind, members);
        const auto list = JsonHelper::DesarializeObject<PrerequisiteList>(json).value();
        EXPECT_EQ(PrerequisiteHelper::CheckPrerequisites(list), holds) << json;
    }
}

TEST_F(HelpersTest, ExtensionsChangeNothingWhenSomethingIsMissing) {
    GameObject& object = GameObject::CreateRect("Picture");
    Image& image = object.Add<Image>();
    EXPECT_FALSE(ImageExtension::SetSprite(&image, Assets::Get<Sprite>("ui_dot"), {}, true, true));
    EXPECT_FALSE(image.GetSprite());
    EXPECT_TRUE(Logged("Unable to set image sprite. Null sprite on false condition instance"));

    RectTransform& rect = *object.GetRect();
    RectTransformExtension::SetAnchor(rect, AnchorPresets::MiddleRight);
    // An unknown preset leaves the anchors of the previous call in place, but the offset (3, 4) is
    // still applied.
    RectTransformExtension::SetAnchor(rect, static_cast<AnchorPresets>(99), 3, 4);
    EXPECT_EQ(rect.AnchorMin(), Vec2(1, 0.5F));
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(3, 4));
}

class SlowAnalytics : public RecordedAnalytics {
public:
    // Keeps the completion callback so that the test chooses when this service is ready. It stays
    // empty until InitializeAnalytics runs, which is why frames pass before Finish is called.
    std::function<void()> Finish;

    void InitializeAnalytics(std::function<void()> finished) override { Finish = std::move(finished); }
};

TEST_F(HelpersTest, AnalyticsWaitsForEveryServiceAndThenAppliesItsRules) {
    CreateSdk("{}");
    AnalyticsConfiguration& rules = *Configuration().AnalyticsConfiguration;
    // Ignoring wins over renaming, so Hidden never becomes Shown. HealthAVGFPS is listed too but
    // still arrives. Renaming comes before the event suffix: Old turns into New, and New into
    // New_LTE.
    rules.EventsToIgnore = {"Hidden", "HealthAVGFPS"};
    rules.EventsToRename = {{"Hidden", "Shown"}, {"Old", "New"}};
    rules.EventsForLTE = {"New"};
    rules.DispatchEventsPeriod = rules.HealthDispatchEventsPeriod = 2;
    AnalyticsManager& facade = *AnalyticsManager::Instance();
    const auto slow = std::make_shared<SlowAnalytics>();
    facade.AnalyticsServices.push_back(slow);

    Frames(2);
    // Sent while one service is still starting, this event is lost, whereas the property below is
    // kept and delivered. That is why exactly one New arrives, the one carrying n.
    facade.TrackCustomEvent("Old");
    facade.TrackCustomProperty("Early", "yes");
    slow->Finish();
    facade.TrackCustomEvent("Hidden");
    facade.TrackCustomEvent("Old", {{"n", 1}});
    GameModeManager::ChangeToLimitedTimeEvent("");
    facade.TrackCustomEvent("Old");
    Wait(5);

    EXPECT_EQ(slow->Properties["Early"], "yes");
    EXPECT_THAT(slow->Ignored, testing::ElementsAre("Hidden"));
    ASSERT_EQ(slow->Named("New").size(), 1U);
    EXPECT_EQ(slow->Named("New")[0].at("n"), Json(1));
    EXPECT_EQ(slow->Named("New_LTE").size(), 1U);
    EXPECT_EQ(slow->Dispatches, 3);
    EXPECT_EQ(slow->Named("HealthAVGFPS").at(2).at("AverageFPS"), Json(60));
    Restart();
    EXPECT_EQ(slow->SessionsStarted, 1);
    EXPECT_EQ(slow->SessionsEnded, 1);
}

}  // namespace
