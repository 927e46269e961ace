/*
 * Carries out the fixture's start-up, restart and reporting helpers. The constructor parses the
 * balance and registers the test's own component types, so both are ready before Start passes the
 * balance to the SDK and opens a scene. Open and Reopen end in AwaitScene, which steps frames
 * until everything has loaded. Analytics come back as text, so that a test can compare whole
 * events in one line.
 */
#include "economy_test.h"

#include "engine/assets/assets.h"
#include "engine/core/clock.h"
#include "engine/core/types.h"
#include "platform/storage/data_folder.h"
#include "sdk/economy/transactions/item_transaction.h"
#include "sdk/foundation/helpers/time_helper.h"
#include "sdk/foundation/startup/dependency_manager.h"

namespace {

// Bounds the wait in AwaitScene, so that a scene that never loads fails the test instead of
// hanging it.
constexpr int MostFramesToLoad = 60;

/// What every game adds to the SDK's manager: the record goes along with each save.
class SavingIdleUserManager : public IdleUserManager {
public:
    void StartLoading() override {
        // Set before the base class begins to load, so that a save asked for during loading
        // already includes the record.
        PlayerManager::Instance()->SetSaveMethod(Guarded([this] { PersistUser(false); }));
        IdleUserManager::StartLoading();
    }
};

/// Always has a video. The test raises the events that say how it went.
class ScriptedAdsManager : public AdsManager {
    struct Provider : AdsService {
        bool IsAdAvailable(int adType, const std::string&) override {
            return adType == AdTypes::REWARDED_VIDEO;
        }
    };

    std::unique_ptr<IAdsService> CreateService() override { return std::make_unique<Provider>(); }
};

// The date is written in whole seconds, so the current time is truncated first. In Winter, "lt"
// holds once the date has passed and "gt" while it is still ahead.
Json Moment(const char* comparison, int secondsFromNow) {
    const DateTime date = TimeHelper::FromUnixTime(Truncate<std::int64_t>(Time::Utc()) + secondsFromNow);
    return Json::MakeObject({{"$type", "TimePrereq"},
                             {"Comparison", comparison},
                             {"Date", TimeHelper::FormatDate(date, "yyyy-MM-dd HH:mm:ss")}});
}

}  // namespace

EconomyTest::EconomyTest() : balance_(Json::Parse(Assets::Get<TextAsset>("PlainIdleBalance")->Text)) {
    Types::RegisterComponents<SavingIdleUserManager, ScriptedAdsManager, CountingProductionManager>();
    ResourceGenerationManager::OnProcessOfflineFinished.Subscribe(
        this, [this](const ResourceTable& report, std::int64_t seconds) {
            // Each report replaces the one before, so a test that reopens twice sees the second
            // absence alone.
            offlineReport = report;
            offlineSeconds = seconds;
        });
}

// An event is open while its start lies in the past and its end in the future: Winter(-Day, Day)
// is open now, Winter(-3 * Day, -Day) is over. Number and name form the id, such as "7_winter".
// "shop" is deliberately absent from the mappings, and the events test relies on that.
Json EconomyTest::Winter(int start, int end, int number) {
    Json event = Json::Parse(
        R"({"Name": "winter", "Configurations": {"game": "game_winter", "generators": "generators_winter", "items": "items_winter"}})");
    event.Set("Number", number);
    event.Set("Prerequisites", Json::MakeArray({Moment("lt", start), Moment("gt", end)}));
    return event;
}

void EconomyTest::UseDisk() {
    // The member folder_ owns the temporary folder, which therefore lasts as long as the fixture.
    // A second call would destroy the first folder.
    Files = std::make_shared<Platform::DataFolder>(folder_.emplace() / "saves");
}

void EconomyTest::Start(const std::string& scene) {
    // The balance is handed over as text here. Changes made through SetBalance or SetEvents after
    // this do not reach the running SDK, and Reopen does not pass the balance again.
    StartSdk(balance_.Dump());
    Open(scene);
}

void EconomyTest::Open(const std::string& scene) {
    Scenes::Load(scene);
    AwaitScene();
}

// Subscribes after Scenes::Load was called, so it counts on the event being raised during a later
// frame. ASSERT_TRUE leaves just this function, so the calling test goes on after a failed load.
void EconomyTest::AwaitScene() {
    bool loaded = false;
    const Object listener;
    DependencyManager::OnEverythingLoaded.Subscribe(&listener, [&] { loaded = true; });
    // No time passes, so that the tests' sums need not allow for the loading.
    for (int frame = 0; frame < MostFramesToLoad && !loaded; ++frame) Game().Frame(0);
    ASSERT_TRUE(loaded);
}

// A negative value turns the clock back. The scene is "idle_core" even if Start was given another
// one.
void EconomyTest::Reopen(double secondsLater) {
    RestartSdk(secondsLater);
    Open("idle_core");
}

TransactionResultModel EconomyTest::Grant(const std::string& item, int amount) {
    ItemTransaction grant;
    grant.ItemName = item;
    grant.Amount = amount;
    return grant.ApplyTransaction("test", false);
}

std::vector<std::string> EconomyTest::Tracked(const std::string& eventName) {
    std::vector<std::string> texts;
    for (const AnalyticsData& data : Analytics().Named(eventName)) texts.push_back(ToJson(data).Dump());
    return texts;
}

std::vector<std::string> EconomyTest::Transactions() {
    std::vector<std::string> texts;
    for (const TransactionEventModel& event : Analytics().Transactions) {
        // The reference into the vector is good until the next emplace_back, which comes only with
        // the next event.
        std::string& text = texts.emplace_back(event.TransactionType + " " + event.Origin);
        for (const auto& sink : event.Sinks)
            text += fmt::format(" -{}:{}:{}", sink.Key, sink.Amount, sink.Type);
        for (const auto& source : event.Sources)
            text += fmt::format(" +{}:{}:{}", source.Key, source.Amount, source.Type);
    }
    return texts;
}
