// The fixture for tests that need the SDK: the managers of the template "sdk_managers", on storage that
// outlives a restart, with no cloud unless the test installs one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/storage/file_system.h"
#include "sdk/foundation/analytics/analytics_manager.h"
#include "sdk/foundation/configuration/sdk_manager.h"
#include "sdk/foundation/player/player_manager.h"
#include "tests/support/engine_test.h"

/// An analytics service that remembers what it is told.
class RecordedAnalytics : public TalwickSdk::IAnalyticsService {
public:
    using Data = TalwickSdk::AnalyticsData;
    using Transaction = TalwickSdk::TransactionEventModel;

    std::vector<std::pair<std::string, Data>> Events;
    std::vector<std::string> Ignored;
    std::vector<Transaction> Transactions;
    /// The origin of each real-money purchase.
    std::vector<std::string> Purchases;
    Engine::OrderedMap<std::string, std::string> Properties;
    std::string UserId;
    int SessionsStarted = 0;
    int SessionsEnded = 0;
    int Dispatches = 0;

    /// The data of every event of that name, in order.
    std::vector<Data> Named(const std::string& eventName) const;

    void InitializeAnalytics(std::function<void()> finished) override { finished(); }
    void SetUserId(const std::string& userId) override { UserId = userId; }
    void TrackSessionStartEvent() override { ++SessionsStarted; }
    void TrackSessionEndEvent() override { ++SessionsEnded; }
    void TrackErrorEvent() override {}
    void TrackTransactionEvent(const Transaction& data) override { Transactions.push_back(data); }
    void TrackCustomEvent(const std::string& name, const Data& data) override {
        Events.emplace_back(name, data);
    }
    void TrackCustomProperty(const std::string& name, const std::string& value) override {
        Properties[name] = value;
    }
    void TrackIapPurchase(const TalwickSdk::BaseItemModel& /*item*/,
                          const TalwickSdk::RealMoneyCost& /*cost*/, const std::string& origin) override {
        Purchases.push_back(origin);
    }
    void DispatchEvents() override { ++Dispatches; }
    void EventIgnored(const std::string& name, const Data& /*data*/) override { Ignored.push_back(name); }
};

class SdkTest : public EngineTest {
protected:
    /// Runs the SDK's start-up. `titleData` is a JSON object that takes the place of the game's balance;
    /// with none, the game's own is used.
    void StartSdk(std::string_view titleData = {});
    /// The same in two halves, for a test that changes the configuration or a manager in between.
    void CreateSdk(std::string_view titleData = {});
    void RunStartUp();
    /// Quits, which saves, and starts again on the same storage and title data.
    void RestartSdk(double secondsLater = 0);

    /// Makes a start-up step on an object of its own, and runs it to its successful end.
    template <class Step>
    Step& Load() {
        Step& step = Make<Step>();
        RunStep(step);
        return step;
    }
    void RunStep(TalwickSdk::ILoadable& step);

    static TalwickSdk::PlayerManager& Player() { return *TalwickSdk::PlayerManager::Instance(); }
    static TalwickSdk::SdkConfiguration& Configuration() {
        return TalwickSdk::SdkManager::Instance()->Configuration;
    }
    /// What has been reported since the latest start.
    RecordedAnalytics& Analytics() { return *analytics_; }

    /// These two may be replaced before the first start.
    std::string Managers = R"({"Template": "sdk_managers"})";
    std::shared_ptr<Platform::FileSystem> Files = std::make_shared<Platform::MemoryFileSystem>();

private:
    void ReplaceBalance();

    std::string titleData_;
    std::shared_ptr<RecordedAnalytics> analytics_;
};
