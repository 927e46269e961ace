/*
 * Sends game events through the AnalyticsManager facade and compares what Firebase and Amplitude
 * receive, with the Adjust calls for purchases. Start installs the network and settings before
 * CreateSdk, then sets the services and event rules before RunStartUp, and finally reads away what
 * start-up logged. NewInAmplitude and NewInFirebase advance a position of their own, so a call
 * returns just the events since the one before, and a test that reads twice sees an event once.
 */
#include "analytics/glue/amplitude_analytics_service.h"
#include "engine/core/injection.h"
#include "game/factory/progression/progression_manager.h"
#include "platform/storage/preferences.h"
#include "sdk/economy/costs/costs.h"
#include "sdk/economy/items/item_models.h"
#include "sdk/foundation/analytics/firebase_analytics_service.h"
#include "sdk/live/events/limited_time_events_manager.h"
#include "sdk/live/shop/shop_manager.h"
#include "tests/support/sdk_test.h"
#include "uploads.h"

using namespace testing;

namespace {

/// The SDK with the game's installer, and every service on.
class ServicesTest : public SdkTest {
protected:
    void Start(std::string_view titleData = "{}", const std::string& geoHost = "") {
        // The null takes DefaultInstaller out of the template, so that TrombelixInstaller is the
        // one that runs.
        Managers = R"({"Template": "sdk_managers", "Override": {
            "Installer": {"Components": {"DefaultInstaller": null, "TrombelixInstaller": {}}},
            "Analytics": {"Components": {"AmplitudeServiceInstance": {"Tracker": "TalwickAnalyticsTracker"}}}}})";
        Platform::Http::Install(network_);
        // No attribution comes in these tests; a wait of 0 lets the module's queue leave without
        // one.
        ApplyAnalyticsSettings(R"({"Telemetry": {"FirebaseAnalytics": true, "GeoHost": ")" + geoHost + R"("},
            "Analytics/Settings": {"enableFirebaseAndroid": true, "enableAdjustAndroid": true,
                                   "maxWaitForInstallParameters": 0}})");
        CreateSdk(titleData);
        Facade().AnalyticsServices = Container::ResolveAll<IAnalyticsService>();
        auto& rules = *Configuration().AnalyticsConfiguration;
        rules.EventsToIgnore = {"TutorialAction", "TaskAction", "UIInteraction", "Secret"};
        rules.EventsToRename = {{"IapPurchase", "Bought"}};
        rules.EventsForLTE = {"Spend_hard"};
        RunStartUp();
        // The module's queue leaves one event a frame, so these frames let the start-up events
        // out. The two reads then skip them, and a test sees only its own.
        Frames(20);
        NewInAmplitude();
        NewInFirebase();
    }

    static AnalyticsManager& Facade() { return *AnalyticsManager::Instance(); }

    /// Both give "NAME {parameters}" for each event since they were last asked.
    std::vector<std::string> NewInAmplitude() {
        std::vector<std::string> lines;
        const auto sent = network_->Upload();
        for (; seenInAmplitude_ < sent.size(); ++seenInAmplitude_) {
            lines.push_back(sent[seenInAmplitude_].Name + ' ' + sent[seenInAmplitude_].Data.Dump());
        }
        return lines;
    }
    std::vector<std::string> NewInFirebase() {
        // The calls reach the log that CallsTo reads in the course of a frame.
        Frames();
        std::vector<std::string> lines;
        const auto calls = CallsTo("firebase");
        // The position counts calls of every kind, not just logEvent, because it is an index into
        // the unfiltered list.
        for (; seenInFirebase_ < calls.size(); ++seenInFirebase_) {
            const Json call = Json::Parse(calls[seenInFirebase_]);
            if (call["call"] == "logEvent")
                lines.push_back(call["name"].AsString() + ' ' + call["parameters"].Dump());
        }
        return lines;
    }

    std::shared_ptr<FakeNetwork> network_ = std::make_shared<FakeNetwork>();

private:
    std::size_t seenInAmplitude_ = 0;
    std::size_t seenInFirebase_ = 0;
};

TEST_F(ServicesTest, ACustomEventReachesFirebaseAndThenAmplitudeEachInItsTypes) {
    Start(R"({"variant": "b", "progression": [{"LevelNumber": 0, "MinAmountTasksNeeded": 0}]})");
    ASSERT_EQ(Facade().AnalyticsServices.size(), 2U);
    EXPECT_NE(dynamic_cast<FirebaseAnalyticsService*>(Facade().AnalyticsServices[0].get()), nullptr);

    Facade().SetUserId("player-7");
    Facade().TrackCustomEvent(
        "E",
        {{"i", 3}, {"l", std::int64_t{4}}, {"d", 2.5}, {"f", 0.1F}, {"b", true}, {"t", "x"}, {"n", nullptr}});
    // For Firebase the 64-bit integer and the double stay numbers, while the int, the float, the
    // bool and the null become text. Amplitude keeps the types, and 0.1F is written as 0.1 in
    // both, without the digits that widening it to a double would bring out.
    EXPECT_THAT(NewInFirebase(),
                ElementsAre(R"(E {"i":"3","l":4,"d":2.5,"f":"0.1","b":"true","t":"x","n":"null"})"));
    EXPECT_THAT(NewInAmplitude(),
                ElementsAre(R"(E {"i":3,"l":4,"d":2.5,"f":0.1,"b":true,"t":"x","n":null})"));
    EXPECT_EQ(EntriesOf(network_->Bodies()).back()["user_id"], "player-7");

    const Json user = network_->Upload().back().User;
    EXPECT_EQ(user["environment"], "prod");
    EXPECT_EQ(user["variant"], "b");
    EXPECT_EQ(user["paying"], false);
    EXPECT_TRUE(user["current_level"].IsNull()) << "there is no progression manager";

    Load<ProgressionManager>();
    // User properties are worked out anew for this event, so the manager loaded above already
    // counts.
    Facade().TrackCustomEvent("E");
    const Json level = network_->Upload().back().User;
    EXPECT_EQ(level["current_level"], 0);
    EXPECT_TRUE(level["current_level_progression"].IsNull()) << "the level has no quota to divide by";
}

TEST_F(ServicesTest, ALaterLaunchReportsItsBuildFromItsFirstEvent) {
    Start();
    Platform::Preferences::Save();
    Restart();
    Start();
    // network_ outlives Restart, so this list holds both launches.
    std::vector<SentEvent> starts = network_->Upload();
    std::erase_if(starts, [](const SentEvent& event) { return event.Name != "LAUNCH_SESSION_STARTED"; });
    ASSERT_EQ(starts.size(), 2U);
    for (const SentEvent& start : starts) {
        EXPECT_EQ(start.User["environment"], "prod");
        EXPECT_EQ(start.User["talwick_sdk_version"], Configuration().SdkVersion);
    }
}

TEST_F(ServicesTest, IgnoredEventsAreReshapedForAmplitudeAlone) {
    Start();
    Facade().TrackTutorialEvent("Baking", "Hello", 2, "SKIPPED");
    Facade().TrackCustomEvent("TaskAction", {{"result", "COLLECTED"}, {"taskId", 7}});
    Facade().TrackCustomEvent("TaskAction");
    Facade().TrackUIInteractionEvent("Show", "game", "Shop", "Panel");
    Facade().TrackUIInteractionEvent("Hide", "game", "Shop", "Panel");
    Facade().TrackCustomEvent("Secret");
    // For Amplitude the result becomes part of the name and the id becomes text, as in
    // GAME_TASK_COLLECTED with "7"; without a result the name ends in a bare underscore. The
    // tutorial's step number, the Hide and the Secret event leave no trace.
    EXPECT_THAT(NewInAmplitude(),
                ElementsAre(R"(TUTORIAL_STAGE_SKIPPED {"tutorial_id":"Baking","stage_id":"Hello"})",
                            R"(GAME_TASK_COLLECTED {"task_id":"7"})", "GAME_TASK_ {}",
                            R"(POPUP_POPUP_SHOWN {"type":"Shop"})"));
    EXPECT_THAT(NewInFirebase(), IsEmpty());
}

TEST_F(ServicesTest, TransactionsBecomeGainsAndSpends) {
    Start();
    // The fourth member lists what is given up and the fifth what is received: here 9.5 hard for
    // 1.5 box.
    Facade().TrackTransactionEvent(
        {"ItemTransaction", "Shop", "box", {{"hard", 9.5, "Currency"}}, {{"box", 1.5, "Lootbox"}}});
    Facade().TrackTransactionEvent({"CurrencyTransaction", "Gift", "", {}, {{"upgrade", 2.5, "Currency"}}});
    Facade().TrackTransactionEvent(
        {"ResourceTransaction", "Task", "", {{"points", 0.5, "Resource"}}, {{"hard", 3.5, "Currency"}}});
    // The gain is logged before the spend of the same transaction. The ResourceTransaction leaves
    // nothing in Firebase, not even for its hard currency.
    EXPECT_THAT(NewInFirebase(), ElementsAre(R"(Earn_Lootbox {"ItemName":"box","Value":1.5,"Origin":"Shop"})",
                                             R"(Spend_hard {"value":9.5,"Origin":"Shop"})",
                                             R"(Earn_upgrade {"value":2.5,"Origin":"Gift"})"));
    // Amplitude gets hard as HARD, and upgrade and points as SOFT; the Lootbox is left out.
    EXPECT_THAT(NewInAmplitude(),
                ElementsAre(R"(CURRENCY_HARD_SPENT {"reason":"Shop","value":9.5,"type":"hard"})",
                            R"(CURRENCY_SOFT_GAINED {"reason":"Gift","value":2.5,"type":"upgrade"})",
                            StartsWith("CURRENCY_HARD_GAINED"), StartsWith("CURRENCY_SOFT_SPENT")));
}

TEST_F(ServicesTest, OnlyTheFirstPurchaseSendsTheUniqueEvents) {
    Start();
    BaseItemModel item;
    item.ItemName = "gems";
    RealMoneyCost cost;
    cost.GoogleSKU = "sku";
    cost.RealMoneyValue = 349;
    Facade().TrackIapPurchase(item, cost, "Shop");
    Facade().TrackIapPurchase(item, cost, "Shop");

    // Bought is IapPurchase renamed by the rules in Start. The price is in hundredths: 349 stays
    // "349" for Firebase, is "3.49" for Amplitude and reaches Adjust as a reduced revenue of 2.44.
    const std::string bought = R"(Bought {"ItemName":"gems","origin":"Shop","price":"349","sku":"sku"})";
    EXPECT_THAT(NewInFirebase(), ElementsAre(bought, "UNIQUE_FIRST_PURCHASE {}", bought));
    const std::string added =
        R"(SHOP_PURCHASE_ADDED {"pack_id":"sku","price":"3.49","offer_id":"gems","type":"Shop"})";
    EXPECT_THAT(NewInAmplitude(), ElementsAre(added, added));
    const auto revenue = HasSubstr(R"("IAP_PURCHASE_ADDED","revenue":2.44)");
    EXPECT_THAT(CallsTo("adjust"),
                ElementsAre(HasSubstr("india"), HasSubstr("UNIQUE_FIRST_IAP"), revenue, revenue));
}

TEST_F(ServicesTest, TheStoresScreenDoesNotEndTheSession) {
    Start();
    const auto away = [this] {
        Game().Pause();
        Game().Resume(1000);
        return NewInAmplitude();
    };
    // The same 1000 seconds end the session once the purchase has failed, which shows that the
    // open purchase alone held it.
    ShopManager::OnPurchaseStart.Raise("gems");
    EXPECT_THAT(away(), IsEmpty());
    ShopManager::OnPurchaseFail.Raise("UserCancelled");
    EXPECT_THAT(away(), Contains(StartsWith("LAUNCH_SESSION_COMPLETED")));
}

TEST_F(ServicesTest, TheEventModeWithoutAnActiveEventHasTheSuffixAndNoId) {
    Start();
    GameModeManager::ChangeToLimitedTimeEvent("");
    Make<LimitedTimeEventsManager>();
    NewInFirebase();
    Facade().TrackTransactionEvent({"CurrencyTransaction", "Shop", "", {{"hard", 1.5, "Currency"}}, {}});
    // The suffix comes from the mode alone; Firebase has it on Spend_hard, which EventsForLTE
    // names.
    EXPECT_EQ(NewInAmplitude().back(),
              R"(CURRENCY_HARD_SPENT_LTE {"reason":"Shop","value":1.5,"type":"hard"})");
    EXPECT_THAT(NewInFirebase(), ElementsAre(StartsWith("Spend_hard_LTE ")));
}

TEST_F(ServicesTest, TheCountryIsAskedUntilItIsAnsweredAndMustMatchExactly) {
    // Requests counts both launches of a case. A status of 200 settles the question, even with an
    // empty or unknown body, so the second launch does not ask again. A network error or a 503 is
    // no answer, so it asks once more.
    struct Case {
        Platform::HttpResponse Answer;
        bool Valid;
        long Requests;
    };
    const Case cases[] = {
        {{.Status = 200, .Body = "US"}, true, 1},    {{.Status = 200, .Body = "us"}, false, 1},
        {{.Status = 200, .Body = "JP\n"}, false, 1}, {{.Status = 200}, false, 1},
        {{.NetworkError = "no route"}, false, 2},    {{.Status = 503, .Body = "US"}, false, 2},
    };
    for (const auto& [answer, valid, requests] : cases) {
        // A new store and network for each case, shared by its two launches: the answer kept from
        // one case must not spare the next its request.
        Files = std::make_shared<Platform::MemoryFileSystem>();
        network_ = std::make_shared<FakeNetwork>();
        network_->Answer = answer;
        for (int run = 0; run < 2; ++run) {
            Start("{}", "geo.test");
            EXPECT_EQ(AmplitudeAnalyticsService::IsPlayerInValidGeo(), valid) << answer.Status << answer.Body;
            Platform::Preferences::Save();
            Restart();
        }
        EXPECT_EQ(std::ranges::count(network_->Requests, "https://geo.test/feeder/geo",
                                     &Platform::HttpRequest::Url),
                  requests)
            << answer.Status << answer.Body;
    }
}

}  // namespace
