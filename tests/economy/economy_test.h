// The fixture for the economy: the SDK's start-up, then a scene of the plain idle game on the balance of
// "PlainIdleBalance". A test may replace keys of that balance before it starts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "sdk/economy/ads/ads_manager.h"
#include "sdk/economy/generators/generator_manager.h"
#include "sdk/economy/idle/idle_user_manager.h"
#include "sdk/economy/idle/resource_manager.h"
#include "sdk/economy/modifiers/gameplay_modifiers_manager.h"
#include "sdk/economy/production/resource_generation_manager.h"
#include "sdk/economy/transactions/transaction_result_model.h"
#include "tests/support/sdk_test.h"
#include "tests/support/temporary_folder.h"

using namespace TalwickSdk;

class CountingProductionManager : public ResourceGenerationManager {
public:
    /// How often a generator was advanced for the time away.
    std::size_t OfflineSteps = 0;

protected:
    double CalculateProductionForGenerator(const GeneratorItemModel& generator, float deltaTime) override {
        if (!IsLoaded) ++OfflineSteps;
        return ResourceGenerationManager::CalculateProductionForGenerator(generator, deltaTime);
    }
};

class EconomyTest : public SdkTest {
protected:
    static constexpr int Day = 24 * 60 * 60;

    EconomyTest();

    void SetBalance(std::string_view key, std::string_view json) { balance_.Set(key, Json::Parse(json)); }
    void SetEvents(Json::Array events) {
        balance_.Set("events", Json::MakeObject({{"Events", std::move(events)}}));
    }
    /// An event with a balance of its own, whose window is given in seconds from now.
    static Json Winter(int start, int end, int number = 7);
    /// Keeps the saves in a real folder.
    void UseDisk();

    void Start(const std::string& scene = "idle_core");
    void Open(const std::string& scene);
    /// Runs until the scene that was asked for has loaded.
    void AwaitScene();
    /// Quits, and starts again later.
    void Reopen(double secondsLater);

    static GeneratorManager& Generators() { return *GeneratorManager::Instance(); }
    static IdleUserManager& Idle() { return *IdleUserManager::Instance(); }
    static ResourceManager& Resources() { return *ResourceManager::Instance(); }
    static GameplayModifiersManager& Modifiers() { return *GameplayModifiersManager::Instance(); }
    static CountingProductionManager& Production() {
        return dynamic_cast<CountingProductionManager&>(*ResourceGenerationManager::Instance());
    }

    static std::string Mode() { return GameModeManager::CurrentGameMode(); }
    static double Points() { return Resources().GetResourceAmount("points"); }
    static void SetPoints(double points) { Resources().ModifyResource("points", points - Points(), true); }
    static int Hard() { return Player().GetCurrencyBalance("hard", Mode()); }
    static double OutputFactor() {
        return GeneratorModifiersModel::Instance()->AllGeneratorBonusMultiplierByGroup.Result();
    }
    static const GeneratorItemModel& Config(const std::string& name) {
        return *Generators().GetGeneratorByName(name);
    }
    static GeneratorUserModel& Entry(const std::string& name) { return *Idle().GetGeneratorFromUser(name); }
    static SavedStatModel Stat(const std::string& name) { return *Idle().GetSavedStat(name, Mode()); }
    static std::string StoredRecord() { return Player().GetFromPlayerData("idle_user", Mode()); }

    /// Buys for nothing.
    static void Own(const std::string& generator, int amount) {
        ASSERT_TRUE(Generators().PurchaseGenerator(generator, amount, true));
    }
    static TransactionResultModel Grant(const std::string& item, int amount);

    template <class Kind>
    static std::shared_ptr<Kind> Modifier(double multiplier, const std::string& group = {}) {
        auto modifier = std::make_shared<Kind>();
        modifier->Multiplier = multiplier;
        modifier->Group = group;
        return modifier;
    }

    template <class Family>
    static std::shared_ptr<Family> Read(std::string_view json) {
        return FromJson<std::shared_ptr<Family>>(Json::Parse(json));
    }

    /// The data of the analytics events of that name, as JSON.
    std::vector<std::string> Tracked(const std::string& eventName);
    /// As "<type> <origin> -sink:amount:type +source:amount:type".
    std::vector<std::string> Transactions();

    /// Of the latest offline step.
    ResourceTable offlineReport;
    std::int64_t offlineSeconds = 0;

private:
    Json balance_;
    std::optional<TemporaryFolder> folder_;
};
