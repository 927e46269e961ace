/*
 * Starts the SDK on the test balance, loads the trial scene and gives the tests short ways to act
 * on the factory. StartAtLevel begins a new game, StartAgain begins another run on the files of
 * the last one, and both end in LoadRules. StayAway keeps the same run and only pauses it. Kill
 * changes which files the next run will see.
 */
#include "rules_fixture.h"

#include "engine/core/types.h"
#include "game/factory/items/pralo_item_transaction.h"
#include "game/factory/player/current_mode.h"
#include "platform/storage/save_file.h"
#include "platform/storage/storage.h"
#include "sdk/economy/idle/resource_manager.h"
#include "sdk/economy/items/items_manager.h"

namespace {
class ChoreTask : public ITaskModel {};
}  // namespace

// Both steps come before the SDK starts: the task type must be known by the time the balance is
// read, and the manager list by the time the managers are made.
RulesTest::RulesTest() {
    Types::RegisterRecords<ChoreTask>("", "Tests");
    Managers = R"({"Template": "sdk_managers", "Override": {
        "Player": {"Components": {"PlayerManager": null, "PraloPlayerManager": {}}},
        "Formatters": {"Components": {"FormatHelper": null, "PraloFormatHelper": {}}}}})";
}

void RulesTest::StartAtLevel(int level) {
    StartSdk(Assets::Require<TextAsset>("rules_balance")->Text);
    // Set between the two starts: the SDK must be up to hold the counter, and the scene must find
    // it when it loads.
    CurrentMode::SetCounter(ProgressionManager::CURRENT_PROGRESSION_KEY, level);
    LoadRules();
}

void RulesTest::StartAgain(double secondsLater) {
    RestartSdk(secondsLater);
    LoadRules();
}

void RulesTest::Kill() {
    // The kill comes after the writer has what it was handed, as in the driver.
    Platform::SaveFile::FinishWrites();
    // The next run gets a copy. The old run may go on writing, but into the file system it already
    // has. The cast needs Files to be a MemoryFileSystem.
    Files = std::make_shared<Platform::MemoryFileSystem>(static_cast<Platform::MemoryFileSystem&>(*Files));
}

void RulesTest::LoadRules() {
    ASSERT_TRUE(Scenes::LoadNow("rules_trial"));
    RunStartUp();
}

void RulesTest::StayAway(double seconds) {
    Game().Pause();
    Game().Resume(seconds);
}

double RulesTest::Points() {
    return ResourceManager::Instance()->GetResourceAmount(ResourceManager::POINTS);
}

// Adds to the balance, so a test that wants an exact figure passes the difference to Points.
void RulesTest::Earn(double points) {
    ResourceManager::Instance()->ModifyResource(ResourceManager::POINTS, points, true);
}

// The output of one interval at the station's present amount, not per second. The name must exist,
// as the result of the lookup is dereferenced.
double RulesTest::OutputOf(const std::string& station) {
    return Stations().GetGeneratorProductionPerInterval(*Stations().GetGeneratorByName(station),
                                                        Stations().GetGeneratorAmount(station), false);
}

TransactionResultModel RulesTest::Grant(const std::string& itemName, int amount) {
    return PraloItemTransaction(ItemsManager::Instance()->GetItem(itemName), amount)
        .ApplyTransaction("test", false);
}
