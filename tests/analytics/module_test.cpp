/*
 * Drives the analytics module through launches, pauses, crashes and attributions, and judges it by
 * the events that a fake network receives. Start installs the network and the settings before it
 * initializes the module, because that call may already log events. Crash ends a run, and the next
 * Start on the same files_ is the next launch, which finds what the last one stored. Start also
 * makes a new network, so Sent grows during a launch and begins anew with the next.
 */
#include <thread>

#include "analytics/modules/consent/user_consent_module.h"
#include "analytics/modules/core/analytics_module.h"
#include "engine/core/clock.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/storage/file_system.h"
#include "platform/storage/preferences.h"
#include "platform/storage/storage.h"
#include "platform/telemetry/advertising_id.h"
#include "tests/support/engine_test.h"
#include "uploads.h"

using namespace Engine;
using namespace Platform;
using namespace QModules::Analytics;
using namespace QModules::UserConsent;
using namespace testing;
using enum ETrackingEndpoint;

namespace {

constexpr double Day = 86'400;
constexpr const char* WithAdjust = R"({"enableAdjustAndroid": true})";

// Keeps the callback that the module passes to Start. An attribution before that would call an
// empty function, which throws on the new thread and ends the program.
class FakeAdjust : public AdjustClient {
public:
    void Start(const AdjustConfig& config) override { onAttribution_ = config.OnAttribution; }
    void Track(const AdjustEvent& event) override { Tokens.push_back(event.Token); }
    void AttributeFromAnotherThread(const AdjustAttribution& attribution) const {
        // Joined at once: the callback has returned before the test goes on, though it ran off the
        // main thread.
        std::thread(onAttribution_, attribution).join();
    }

    std::vector<std::string> Tokens;

private:
    std::function<void(const AdjustAttribution&)> onAttribution_;
};

/// The modules with no SDK and no game.
class ModuleTest : public EngineTest {
protected:
    ModuleTest() { Storage::Mount(files_); }

    void Start(const std::string& moduleSettings = "{}", const std::string& telemetry = "{}") {
        network_ = std::make_shared<FakeNetwork>();
        Http::Install(network_);
        ApplyAnalyticsSettings(
            R"({"Analytics/Settings": {"trackers": ["UserConsentTracker", "AnalyticsModuleTracker"]}})");
        // Laid over the defaults above: a test that names its own trackers replaces that list, and
        // the others keep it.
        Settings::Apply(R"({"Analytics/Settings": )" + moduleSettings + R"(, "Telemetry": )" + telemetry +
                        "}");
        ready_ = AnalyticsModule::Initialize();
    }

    std::shared_ptr<FakeAdjust> StartWithFakeAdjust(const std::string& moduleSettings = WithAdjust) {
        auto adjust = std::make_shared<FakeAdjust>();
        Adjust::Install(adjust);
        Start(moduleSettings);
        return adjust;
    }

    /// Ends the run without the module's quit hook, after the saves that the application makes as it goes.
    void Crash(double secondsLater) {
        Preferences::Save();
        // Delivers what is left to this run's network; otherwise those events would turn up in the
        // next launch's Sent.
        network_->Upload();
        Scenes::FindFirst<AnalyticsModule>()->Owner().DestroyNow();
        Restart(secondsLater);
        Storage::Mount(files_);
    }

    void Away(double seconds) {
        Game().Pause();
        Game().Resume(seconds);
    }

    static void Track(const std::string& name, const Properties& data = {},
                      ETrackingEndpoint to = AMPLITUDE) {
        AScriptableTracker::TrackEvent(name, data, to);
    }
    std::vector<SentEvent> Sent() const { return network_->Upload(); }

    std::shared_ptr<FileSystem> files_ = std::make_shared<MemoryFileSystem>();
    std::shared_ptr<FakeNetwork> network_;
    Completion<> ready_;
};

TEST_F(ModuleTest, TheFirstLaunchIsReadyAtOnceAndReportsItsCohort) {
    Start();
    EXPECT_TRUE(ready_.IsDone());
    EXPECT_TRUE(AnalyticsModule::Initialize().IsDone());

    const auto sent = Sent();
    ASSERT_THAT(NamesOf(sent), ElementsAre("LAUNCH_FIRST_TIME", "LAUNCH_SESSION_STARTED"));
    EXPECT_EQ(sent[1].Data.Dump(), R"({"session_during_day":1})");
    Json user = sent[1].User;
    EXPECT_EQ(user["uuid"], Device::Id());
    for (const char* key : {"uuid", "start_version", "app_version"}) user.Erase(key);
    // 15 January 2027 is a Friday, hence weekday 5. Weeks begin on Monday, so 1 to 3 January are
    // week 1, 4 to 10 January week 2 and 11 to 17 January week 3.
    EXPECT_EQ(user,
              Json::Parse(R"({"app": "Pralo Factory", "idfa_gaid": "00000000-0000-0000-0000-000000000000",
        "cohort_day": "2027-01-15", "cohort_day_number": 15, "cohort_year_number": 2027, "cohort_weekday": 5,
        "cohort_week_number": 3, "device_type": "phone", "session": 1, "days_after_install": 0,
        "active_days_after_install": 0, "time_spent_in_game": 0, "install_parameters_updated": "",
        "analytics_module_version": "2.7.7", "ads_personalized": true, "user_consent_module_version": "1.3.9",
        "isLAT": false})"));
    EXPECT_THAT(Preferences::GetString("AnalyticsModule_User_Data"),
                AllOf(StartsWith(R"({"preferenceKey":"AnalyticsModule_User_Data","appName":)"),
                      HasSubstr(R"("cohortDateTime":5251041986427387904,)")));
}

TEST_F(ModuleTest, WeeksBeginOnMondayAndAnUnknownDensityIsATablet) {
    constexpr double SundayNewYear2023 = 1'672'531'200;
    Device::Simulated().Dpi = 0;
    // 1 January 2023 is a Sunday, so week 1 is that one day and the 364 days after it fill weeks 2
    // to 53. Day 365 is Monday, 1 January 2024, where the count begins again.
    for (const auto& [day, weekday, week] : {std::tuple{0, 7, 1}, {1, 1, 2}, {364, 7, 53}, {365, 1, 1}}) {
        Time::SetUtc(SundayNewYear2023 + day * Day);
        AnalyticsUserData data;
        data.InitializeUserData();
        EXPECT_EQ(std::pair(data.cohortWeekday, data.cohortWeekNumber), std::pair(weekday, week)) << day;
        EXPECT_EQ(data.deviceType, "tab");
    }
}

TEST_F(ModuleTest, ARecordThatIsUnreadableOrInvalidIsReplacedAtOnce) {
    // The first two are not JSON, the next two are JSON but no object, and the last two are
    // objects with a blank name and a count of the wrong type.
    for (const char* stored : {"", "{", "null", "[]", R"({"appName": " "})", R"({"sessionCount": "many"})"}) {
        Preferences::SetString("key", stored);
        EXPECT_TRUE(UserDataLoader::Load<AnalyticsUserData>("key")->isNewUser) << stored;
        EXPECT_THAT(Preferences::GetString("key"), StartsWith(R"({"preferenceKey":"key")")) << stored;
    }
}

TEST_F(ModuleTest, OnlyALongPauseEndsTheSessionAndItEndsAtThePause) {
    Start();
    Wait(10);
    Away(300);
    Wait(2.5);
    const auto tracker = AScriptableTracker::Named("UserConsentTracker");
    // While the token is active a pause does not end the session; without it 1000 seconds are
    // enough, as the next test shows.
    tracker->interruptionToken.isActive = true;
    Away(1000);
    tracker->interruptionToken.isActive = false;
    EXPECT_EQ(Sent().size(), 2U);

    Away(Day);
    const auto sent = Sent();
    ASSERT_THAT(NamesOf(sent), ElementsAre(_, _, "LAUNCH_SESSION_COMPLETED", "LAUNCH_SESSION_STARTED"));
    // The session ran 10 + 300 + 2.5 + 1000 seconds up to the pause that ended it, and the day
    // away is not counted. The time spent in the game, checked below, leaves out the shorter
    // pauses too: 12.5 seconds, reported as 12.
    EXPECT_NEAR(sent[2].Data["session_time"].AsNumber(), 1312.5, 0.1);
    EXPECT_EQ(sent[3].Data["session_during_day"], 1);
    for (const auto& [key, value] : {std::pair{"session", 2},
                                     {"days_after_install", 1},
                                     {"active_days_after_install", 1},
                                     {"time_spent_in_game", 12}}) {
        EXPECT_EQ(sent[3].User[key], value) << key;
    }
}

TEST_F(ModuleTest, ACrashedSessionEndsAtItsLastEventAndNotAtAnEarlierSessionsPause) {
    Start();
    Away(1000);
    Wait(7);
    Track("LAST");
    Wait(3);
    Crash(60);
    Start();

    const auto sent = Sent();
    ASSERT_THAT(NamesOf(sent), ElementsAre("LAUNCH_SESSION_COMPLETED", "LAUNCH_SESSION_STARTED"));
    // The session began on the return from the pause, and LAST came 7 seconds later. The 3 seconds
    // before the crash are lost, as no event marks them.
    EXPECT_NEAR(sent[0].Data["session_time"].AsNumber(), 7, 0.1);
    EXPECT_EQ(sent[1].Data["session_during_day"], 3);
}

TEST_F(ModuleTest, AnAttributionFromAnotherThreadEndsTheWaitForGood) {
    auto adjust = StartWithFakeAdjust();
    Wait(3);
    EXPECT_FALSE(ready_.IsDone());
    adjust->AttributeFromAnotherThread(
        {.Network = "Instagram Installs", .Campaign = "spring", .CostAmount = 0.5});
    EXPECT_FALSE(ready_.IsDone()) << "it must wait for the main thread";
    Frames(5);
    EXPECT_TRUE(ready_.IsDone());

    const auto sent = Sent();
    ASSERT_THAT(NamesOf(sent),
                ElementsAre("LAUNCH_FIRST_TIME", "LAUNCH_SESSION_STARTED", "INSTALL_PARAMETERS_RECEIVED"));
    EXPECT_THAT(adjust->Tokens, ElementsAre("INSTALL_PARAMETERS_RECEIVED"));
    EXPECT_EQ(sent[0].User["media_source"], "Facebook Ads");
    EXPECT_EQ(sent[2].User["install_parameters_updated"], "2027-01-15");

    // Later attributions leave the _init values as the first one set them and change the _act
    // values. Third brings no cost, so the _act cost is null and is not filled from the first.
    adjust->AttributeFromAnotherThread({.Network = "Second"});
    adjust->AttributeFromAnotherThread({.Network = "Third"});
    Frames();
    Crash(0);
    adjust = StartWithFakeAdjust();
    EXPECT_TRUE(ready_.IsDone());
    const Json user = Sent().back().User;
    EXPECT_EQ(user["adjust_network_init"], "Instagram Installs");
    EXPECT_EQ(user["adjust_costAmount_init"], 0.5);
    EXPECT_EQ(user["adjust_network_act"], "Third");
    EXPECT_TRUE(user["adjust_costAmount_act"].IsNull());
}

TEST_F(ModuleTest, WithoutAnAttributionTheQueueLeavesAfterTheWaitOneEventAFrame) {
    Start(R"({"enableAdjustAndroid": true, "maxWaitForInstallParameters": 2.9})");
    Track("QUEUED", {{"n", 5}, {"x", 2.5}, {"on", true}, {"none", nullptr}});
    Wait(1.9);
    EXPECT_THAT(Sent(), IsEmpty());
    // Stops at the frame in which the wait ends, because the checks below count the queue's events
    // frame by frame.
    for (int frame = 0; frame < 9 && !ready_.IsDone(); ++frame) Frames();
    ASSERT_TRUE(ready_.IsDone());

    // The queue is not yet empty, so LATER joins its end and cannot overtake QUEUED; DIRECT finds
    // it empty and goes out at once.
    Track("LATER");
    const std::size_t before = Sent().size();
    Frames();
    EXPECT_EQ(Sent().size(), before + 1);
    Frames(4);
    Track("DIRECT", {{"n", 5}});
    const auto sent = Sent();
    ASSERT_THAT(NamesOf(sent),
                ElementsAre("LAUNCH_FIRST_TIME", "LAUNCH_SESSION_STARTED", "QUEUED", "LATER", "DIRECT"));
    // Values that went through the queue come out as text, null excepted, while DIRECT keeps its
    // number.
    EXPECT_EQ(sent[2].Data.Dump(), R"({"n":"5","x":"2.5","on":"True","none":null})");
    EXPECT_EQ(sent[4].Data.Dump(), R"({"n":5})");
    EXPECT_THAT(sent[4].User.Dump(), Not(HasSubstr("adjust_")));
}

TEST_F(ModuleTest, ADelayedAttributionOutlastsTheTimerAndStoredConversionPairsReplaceTheSimulatedOnes) {
    Preferences::SetString(
        "Analytics_Conversion_Data",
        R"({"cachedConversionDataKeys": ["af_status"], "m_cachedConversionDataValues": ["Organic"]})");
    const auto adjust = StartWithFakeAdjust(
        R"({"enableAdjustAndroid": true, "maxWaitForInstallParameters": 1, "simulateDelayForInstallParameters": 2.5})");
    adjust->AttributeFromAnotherThread({.Network = "Somewhere"});
    // The timer ran out at 1 second, but an attribution that is on its way is waited for until its
    // delay of 2.5 seconds is over.
    Wait(2.4);
    EXPECT_FALSE(ready_.IsDone());
    Wait(0.2);
    EXPECT_TRUE(ready_.IsDone());
    EXPECT_EQ(AnalyticsModule::GetUserData("af_status"), "Organic");
    // The stored pairs take the place of the whole set, so no media_source is left beside them.
    EXPECT_TRUE(AnalyticsModule::GetUserData("media_source").IsNull());
}

TEST_F(ModuleTest, TheQueueSurvivesARestartAlsoInItsOlderForm) {
    Preferences::SetString("Analytics_Events_To_Track",
                           R"({"m_data": [{"eventName": "NOWHERE", "endPoint": 1},
        {"eventName": "OLD", "eventDataKeys": ["a"], "eventDataValues": ["1"], "endPoint": 0}]})");
    // Waiting for Adjust keeps this launch's events in the queue; the second Start has no Adjust
    // and lets them go in their old order.
    Start(WithAdjust);
    Crash(0);
    Start();
    Frames(10);
    const auto sent = Sent();
    ASSERT_THAT(NamesOf(sent), ElementsAre("OLD", "LAUNCH_FIRST_TIME", "LAUNCH_SESSION_STARTED",
                                           "LAUNCH_SESSION_COMPLETED", "LAUNCH_SESSION_STARTED"));
    EXPECT_EQ(sent[0].Data["a"], "1");
}

TEST_F(ModuleTest, AFailedStartStillEnds) {
    Start(R"({"trackers": ["UserConsentTracker"]})");
    EXPECT_TRUE(ready_.IsDone());
    EXPECT_FALSE(AnalyticsModule::isInitialized());
    Away(1000);
    Frames();
    ExpectError("no AnalyticsModuleTracker");

    std::vector<std::string> errors;
    // The settings are valid without that tracker, so IsValid does not foretell this failure.
    EXPECT_TRUE(AnalyticsModule::settings().IsValid(errors));
    EXPECT_FALSE(AnalyticsModuleSettings().IsValid(errors));
    EXPECT_EQ(errors.size(), 3U);
}

TEST_F(ModuleTest, AKeptAdvertisingIdIsOnlyUsedWhileTrackingIsOn) {
    const std::string zero = AAdvertisingIdentifier::INVALID;
    // The launches share one store, so their order matters: the third gets no answer and falls
    // back on the kept "first", and the fourth has tracking turned off and reports the zero id
    // although "first" is known.
    const std::pair<AdvertisingId::Answer, std::string> launches[] = {
        {{"", true, "no service"}, zero}, {{"first", true}, "first"},   {{"", true, "no service"}, "first"},
        {{"first", false}, zero},         {{"second", true}, "second"},
    };
    for (const auto& [answer, expected] : launches) {
        AdvertisingId::Install([&answer](const auto& done) {
            std::thread(done, answer).join();
            return true;
        });
        Start();
        Track("EARLY");
        Frames();
        const auto sent = Sent();
        ASSERT_EQ(sent.size(), 3U);
        EXPECT_EQ(sent[1].Name, "EARLY") << "held until an event finds a session open";
        EXPECT_EQ(sent[1].User["idfa_gaid"], expected);
        EXPECT_EQ(sent[1].User["isLAT"], answer.TrackingEnabled);
        Crash(0);
    }
}

TEST_F(ModuleTest, FirebaseGetsEarlyEventsAfterItsCheckAndFacebookOnlyItsStart) {
    Start(R"({"enableFirebaseAndroid": true, "enableFacebookAndroid": true, "facebookAppId": "7"})",
          R"({"FirebaseAnalytics": true})");
    // Firebase gets a_b for "a b" and a number for the text "2.5"; "nan" stays text, although C's
    // number parsing would accept it.
    Track("EARLY", {{"a b", "2.5"}, {"text", "nan"}, {"none", nullptr}}, FIREBASE);
    Frames();
    Track("LATE", {}, FIREBASE);
    Frames();
    EXPECT_THAT(
        CallsTo("firebase"),
        ElementsAre(
            R"({"call":"logEvent","name":"EARLY","parameters":{"a_b":2.5,"text":"nan","none":"__ANALYTICS_MODULE_NULL_VALUE"}})",
            R"({"call":"logEvent","name":"LATE","parameters":{}})"));
    EXPECT_THAT(CallsTo("facebook"),
                ElementsAre(HasSubstr(R"("collect":false)"), HasSubstr("setAutoLogAppEvents"),
                            HasSubstr(R"("appId":"7")")));

    Crash(0);
    Start(R"({"enableFirebaseAndroid": true})");
    Frames();
    ExpectError("Could not resolve all Firebase dependencies: UnavailableDisabled");
}

TEST_F(ModuleTest, AdjustGetsRevenueAndEachProgressionEventOnceInTheFirstDays) {
    constexpr const char* NoWait = R"({"enableAdjustAndroid": true, "maxWaitForInstallParameters": 0.9})";
    Start(NoWait);
    Track("PAID", {{"price", 3.49}, {"currency", "USD"}, {"note", nullptr}}, ADJUST);
    // A price without a currency is refused with an error and not sent.
    Track("UNPRICED", {{"price", 1}}, ADJUST);
    AScriptableTracker::TrackProgressionEvent(EProgressionEvent::D3PROGRESSION_TOP_5, {});
    Frames(10);
    ExpectError("UNPRICED needs");

    // The days add up: TOP_5 comes again on day 3 and is dropped because it was sent before,
    // TOP_20 still goes out on day 3, and TOP_50 on day 4 is too late.
    for (const auto& [days, event] : {std::pair{3, EProgressionEvent::D3PROGRESSION_TOP_5},
                                      {0, EProgressionEvent::D3PROGRESSION_TOP_20},
                                      {1, EProgressionEvent::D3PROGRESSION_TOP_50}}) {
        Crash(days * Day);
        Start(NoWait);
        AScriptableTracker::TrackProgressionEvent(event, {});
        Frames(10);
    }
    auto calls = CallsTo("adjust");
    std::erase_if(calls, [](const std::string& call) { return call.starts_with(R"({"call":"start")"); });
    // The closing quote after TOP_5 keeps that pattern from matching TOP_50.
    EXPECT_THAT(
        calls,
        ElementsAre(
            R"({"call":"track","token":"PAID","revenue":3.49,"currency":"USD","parameters":{"note":"null"}})",
            HasSubstr("D3PROGRESSION_TOP_5\""), HasSubstr("D3PROGRESSION_TOP_20")));
}

}  // namespace
