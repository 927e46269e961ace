/*
 * Plays the real game through a driver and checks what its analytics deliver to a loopback server,
 * or that nothing is delivered under the default settings. The reporting tests share one path:
 * Start writes a settings file and launches the game, the test plays, and QuitAndRead ends the
 * session before it parses the captured bodies. The server belongs to the fixture and not to the
 * game, so its requests add up over the restarts within a test. InOrder then picks out the events
 * whose sequence matters.
 */
#include <fstream>

#include "../cloud/loopback_server.h"
#include "analytics/modules/consent/user_consent_module.h"
#include "analytics/modules/core/analytics_module.h"
#include "connections.h"
#include "engine/core/clock.h"
#include "game/factory/progression/progression_manager.h"
#include "platform/storage/preferences.h"
#include "platform/storage/storage.h"
#include "sdk/foundation/analytics/analytics_manager.h"
#include "sdk/foundation/player/player_manager.h"
#include "sdk/foundation/scenes/talwick_scene_manager.h"
#include "sdk/live/events/limited_time_events_manager.h"
#include "sdk/presentation/localization/localization.h"
#include "tests/support/engine_test.h"
#include "tests/support/temporary_folder.h"
#include "tools/drive/autoplay/autoplay.h"
#include "tools/drive/driver.h"
#include "uploads.h"

using namespace testing;
using namespace QModules::UserConsent;
using QModules::Analytics::AnalyticsModule;

namespace {

/// The real game, with Amplitude pointed at a server on loopback.
class ReportingGameTest : public Test {
protected:
    ReportingGameTest() { server_.On("/2/httpapi", {R"({"code": 200})"}); }
    // Runs after a failed assertion too, and before game_ is destroyed. A test that never started
    // a game has nothing to check.
    ~ReportingGameTest() override {
        if (game_) {
            EXPECT_THAT(game_->UnexpectedErrors(), IsEmpty());
        }
    }

    /// For the runs that start from now on.
    void PointAt(const std::string& origin) const {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a game reads it.
        std::ofstream(folder_ / "settings.json")
            << R"({"Analytics/Settings": {"enableAmplitudeAndroid": true, "amplitudeApiKey": "key"},)"
            << R"("Telemetry": {"AmplitudeUrl": ")" << origin << R"(/2/httpapi"}})";
    }

    void Start(const std::string& origin, std::optional<double> utc = {}) {
        PointAt(origin);
        game_.emplace(Drive::DriverOptions{.Game = {.SettingsFile = folder_ / "settings.json"},
                                           .ContentRoots = TestContentRoots(),
                                           .Utc = utc});
        Drive::WaitForFloor(*game_);
    }

    std::vector<std::string> Bodies() const {
        std::vector<std::string> bodies;
        for (const auto& request : server_.Received("/2/httpapi")) bodies.push_back(request.Body);
        return bodies;
    }

    std::vector<SentEvent> QuitAndRead() {
        // Quitting raises the session's last event, LAUNCH_SESSION_COMPLETED, so the bodies are
        // read only afterwards.
        game_->Quit();
        return EventsOf(Bodies());
    }

    /// The first event of each name, which must come in this order, with others between them.
    static std::vector<SentEvent> InOrder(const std::vector<SentEvent>& events,
                                          const std::vector<std::string>& names) {
        std::vector<SentEvent> found;
        // The search only moves forward, and steps past each match. A name that is listed twice
        // therefore needs two separate events, as with POPUP_SCREEN_SHOWN in the consent test.
        auto next = events.begin();
        for (const std::string& name : names) {
            next = std::ranges::find(next, events.end(), name, &SentEvent::Name);
            if (next == events.end())
                throw std::runtime_error(fmt::format("no {} in: {}", name, fmt::join(NamesOf(events), " ")));
            found.push_back(*next++);
        }
        return found;
    }

    // The folder and the server are declared before game_ because members are destroyed in reverse
    // order: the game was given a path in the one and the address of the other, and must go first.
    TemporaryFolder folder_;
    LoopbackServer server_;
    std::optional<Drive::Driver> game_;
};

TEST_F(ReportingGameTest, TheFirstLevelArrivesInOrderWithItsUserProperties) {
    Start(server_.Url());
    Drive::Autoplay(*game_, 2);
    const auto events = QuitAndRead();
    // Shows that the counter moves when something is sent, which gives the unchanged count in
    // DefaultSettingsTest its meaning.
    EXPECT_GT(NetworkAttempts(), 0);

    // Checked as a sequence of its own, so that the test does not fix how the tutorial's events
    // mix with those of the tasks.
    const auto lesson = InOrder(events, {"LAUNCH_SESSION_STARTED", "TUTORIAL_STAGE_STARTED",
                                         "TUTORIAL_STAGE_COMPLETED", "GAME_LEVEL_COMPLETED"});
    EXPECT_THAT(lesson[1].Data["stage_id"].AsString(), StartsWith(lesson[1].Data["tutorial_id"].AsString()));
    EXPECT_EQ(lesson[2].Data, lesson[1].Data);
    EXPECT_EQ(lesson[2].User["current_level"], 0);

    const auto story =
        InOrder(events, {"LAUNCH_FIRST_TIME", "LAUNCH_SESSION_STARTED", "STATION_STATION_UNLOCKED",
                         "GAME_TASK_COMPLETED", "GAME_TASK_COLLECTED", "GAME_LEVEL_COMPLETED",
                         "GAME_LEVEL_UNLOCKED", "GAME_TASK_STARTED", "LAUNCH_SESSION_COMPLETED"});
    EXPECT_EQ(events.front().Name, "LAUNCH_FIRST_TIME");
    EXPECT_EQ(events.back().Name, "LAUNCH_SESSION_COMPLETED");
    // Levels count from 0 here. story[5] is the completion of level 0, whose user properties still
    // say 0, while story[7], a task started after the unlock, must say 1.
    EXPECT_EQ(story[5].Data["level_number"], 0);
    EXPECT_EQ(story[5].User["current_level"], 0);
    EXPECT_EQ(story[5].User["current_level_progression"].AsNumber(), 1);
    EXPECT_EQ(story[7].User["current_level"], 1) << "the next scene has new managers";
    EXPECT_GT(story[8].User["time_spent_in_game"].AsInteger(), 10);
    for (const SentEvent& event : events) {
        EXPECT_EQ(event.User["session"], 1) << event.Name;
        EXPECT_EQ(event.User["environment"], "prod") << event.Name;
        EXPECT_EQ(event.User["ads_personalized"], true) << event.Name;
    }
    // EntriesOf keeps the repeated insert_ids that EventsOf drops. With three entries to an event,
    // 40 events need exactly 120, and a batch sent twice would exceed that.
    EXPECT_EQ(EntriesOf(Bodies()).size(), events.size() * 3) << "nothing is sent twice";
    // Gathered from all events, since InOrder finds only the first unlock. A second one for level
    // 1 would give 0, 1, 1 and fail.
    std::vector<double> unlocked;
    for (const SentEvent& event : events) {
        if (event.Name == "GAME_LEVEL_UNLOCKED") unlocked.push_back(event.Data["level_number"].AsNumber());
    }
    EXPECT_THAT(unlocked, ElementsAre(0, 1)) << "each level once";
}

TEST_F(ReportingGameTest, InAnEventTheNamesCarryTheSuffix) {
    // Midnight UTC in Unix seconds. The start is fixed so that the same limited-time event is
    // active on whatever day the test runs.
    constexpr double SecondOfFebruary2027 = 1'801'526'400;
    Start(server_.Url(), SecondOfFebruary2027);
    Drive::SkipTutorials(*game_);
    Drive::SkipTo(*game_, 4);
    const auto* active = LimitedTimeEventsManager::Instance()->ActiveEvent();
    ASSERT_NE(active, nullptr);
    // Copied now, because it is compared after the game has quit, when the pointer may no longer
    // be valid.
    const std::string eventId = active->Id();
    GameModeManager::ChangeToLimitedTimeEvent(TalwickSceneManager::GetActiveScene());
    game_->Wait(1);
    Drive::Autoplay(*game_, 2);

    const auto events = QuitAndRead();
    for (const SentEvent& event : InOrder(events, {"STATION_STATION_UNLOCKED_LTE", "GAME_TASK_COLLECTED_LTE",
                                                   "GAME_LEVEL_COMPLETED_LTE"})) {
        EXPECT_EQ(event.Data["event_id"], eventId);
        EXPECT_EQ(event.User["current_level_lte"], 0);
        // During the event the level is reported under the suffixed key alone, and the plain key
        // must read as null.
        EXPECT_TRUE(event.User["current_level"].IsNull());
        EXPECT_EQ(event.User["paying"], false);
    }
    // Looks at all events of the run, not just the three above: a suffix must not be added to a
    // name that already has it.
    EXPECT_THAT(NamesOf(events), Each(Not(EndsWith("_LTE_LTE"))));
}

TEST_F(ReportingGameTest, EventsOutlastADeadServerACrashAndALostAnswer) {
    std::vector<std::string> raised;
    const Object listener;
    // Subscribed before the first start, so that the launch events are noted too. The list grows
    // over all four runs, whether or not an upload succeeds.
    QModules::Analytics::AScriptableTracker::onEventTracked.Subscribe(
        &listener, [&](const std::string& name, const auto&, auto) { raised.push_back(name); });

    Start("http://127.0.0.1:1");
    Drive::Autoplay(*game_, 2);
    game_->Restart(60);
    Drive::WaitForFloor(*game_);
    game_->Kill();
    // Nothing has arrived yet, so whatever the server gets later was kept through a restart and a
    // kill.
    ASSERT_THAT(Bodies(), IsEmpty());

    // The server takes the first batch, but the game does not get to hear it.
    server_.On("/2/httpapi",
               {.Body = R"({"code": 200})", .Delivery = LoopbackServer::Reply::Manner::HalfABody});
    // The new address must be in the file before the restart, since it holds only for runs that
    // start afterwards.
    PointAt(server_.Url());
    game_->Restart(60);
    // Killed as soon as a body is in: the server has the batch, but the game must still count it
    // as unsent.
    ASSERT_TRUE(game_->WaitUntil([this] { return !Bodies().empty(); }, 20));
    game_->Kill();
    server_.On("/2/httpapi", {R"({"code": 200})"});
    game_->Restart(60);
    Drive::WaitForFloor(*game_);

    // Same names, same order, each as often as it was raised. The repeated batch does not show,
    // because EventsOf drops its insert_ids.
    EXPECT_EQ(NamesOf(QuitAndRead()), raised);
    // The second body repeats the first entry for entry, insert_ids included. With new ids a
    // service could not recognise the repeat.
    EXPECT_EQ(EntriesOf({Bodies().at(0)}), EntriesOf({Bodies().at(1)}));
}

TEST_F(ReportingGameTest, APlayerWhoOptsOutIsReportedSo) {
    Start(server_.Url());
    Drive::SkipTutorials(*game_);
    Drive::SkipTo(*game_, 3);
    // Tapping AdsOn leads to false and AdsOff to true. The third round leaves the player opted
    // out, which is the state that has to survive the restart.
    for (const auto& [button, allowed] : {std::pair{"AdsOn", false}, {"AdsOff", true}, {"AdsOn", false}}) {
        ASSERT_TRUE(game_->WaitUntil([] { return Drive::CanTap("Settings"); }, 10));
        game_->Tap("Settings");
        game_->Wait(0.5);
        game_->Tap(button);
        game_->Wait(0.5);
        EXPECT_EQ(AnalyticsModule::GetUserData("ads_personalized"), allowed);
    }
    // As on another device, which gets the save alone.
    Platform::Preferences::DeleteAll();
    game_->Restart();
    Drive::WaitForFloor(*game_);
    EXPECT_EQ(QuitAndRead().back().User["ads_personalized"], false);
}

TEST_F(ReportingGameTest, TheConsentPopupsStoreTheChoice) {
    Start(server_.Url());
    // Opens a popup, checks that it is still waiting and shows no raw Consent_ key, taps the
    // button, and gives the consent that is stored afterwards.
    const auto answer = [this](AConsentArea& area, const char* button, const std::string& picture) {
        const Completion<> closed = area.ShowPopupAsync();
        game_->Wait(0.5);
        EXPECT_FALSE(closed.IsDone() || Drive::SeesText("Consent_"));
        game_->Shot("play/analytics/" + picture + ".png");
        game_->Tap(std::string("User Consent Canvas/") + button);
        EXPECT_TRUE(closed.IsDone() && Drive::FindNamed("User Consent Canvas").empty());
        return area.consent();
    };
    LegalTerms& terms = UserConsentModule::legalTerms();
    PersonalizedAds& ads = UserConsentModule::personalizedAds();
    // Close means different things to the two: it leaves the terms unaccepted but personalized ads
    // allowed.
    EXPECT_FALSE(answer(terms, "Close", "terms"));
    EXPECT_TRUE(answer(ads, "Close", "ads"));
    Localization::SelectLanguage("German");
    EXPECT_TRUE(answer(terms, "Accept", "terms_german"));
    EXPECT_FALSE(answer(ads, "Deny", "ads_german"));
    // Terms that were accepted are not asked again, so this completes without a tap.
    EXPECT_TRUE(terms.ShowPopupAsync().IsDone());
    // The default of -1 tells a stored refusal, 0, from no stored choice at all.
    EXPECT_EQ(Platform::Preferences::GetInt("ALLOW_PERSONALIZED_ADS_1", -1), 0);

    // Four popups were answered, yet the second click found must already be the last answer, Deny.
    const auto popups = InOrder(QuitAndRead(), {"POPUP_SCREEN_SHOWN", "POPUP_SCREEN_CLICKED",
                                                "POPUP_SCREEN_SHOWN", "POPUP_SCREEN_CLICKED"});
    EXPECT_EQ(popups[1].Data["button"], "cancel");
    EXPECT_EQ(popups[3].Data.Dump(), R"({"name":"personalized_ads","screen_stage":0,"button":"deny"})");
}

TEST(DefaultSettingsTest, NothingLeavesTheMachineAndNothingIsAsked) {
    // The count may already be above zero from other tests in this process, so only the difference
    // matters.
    const int before = NetworkAttempts();
    for (const char* environment : {"prod", "staging", "dev"}) {
        Drive::Driver game({.Game = {.Environment = environment}, .ContentRoots = TestContentRoots()});
        EXPECT_TRUE(game.WaitUntil([] { return AnalyticsManager::Instance()->IsLoaded; }, 0.5));
        Drive::WaitForFloor(game);
        game.Wait(35);
        // The absence is long enough to begin a second session, and that must not send or ask
        // anything either.
        game.Away(1000);
        EXPECT_EQ(AnalyticsModule::GetUserData("session"), 2);
        EXPECT_THAT(Drive::FindNamed("User Consent Canvas"), IsEmpty());
        EXPECT_THAT(Platform::Storage::ListFiles("telemetry"), IsEmpty());
        game.Quit();
        EXPECT_THAT(game.UnexpectedErrors(), IsEmpty());
    }
    EXPECT_EQ(NetworkAttempts(), before);
}

}  // namespace
