// The rules that the game's own balance must keep, whoever tunes it.
#include <map>
#include <set>

#include "game/factory/extensions/model_extensions.h"
#include "game/factory/player/current_mode.h"
#include "rules_fixture.h"
#include "sdk/economy/items/items_manager.h"
#include "sdk/economy/modifiers/gameplay_modifiers.h"
#include "sdk/economy/transactions/item_transaction.h"
#include "sdk/presentation/localization/localization.h"
#include "sdk/presentation/sprites/sprite_manager.h"

namespace {

// Reward1 to Reward4 of the dialog that closes a level.
constexpr std::size_t PlacesInTheLevelsDialog = 4;

// Loads the real rules and sprites without a floor. The tests walk through all levels with
// ForEachLevel and read the loaded level through Level, Stations and Progression.
class BalanceTest : public RulesTest {
protected:
    void SetUp() override {
        StartSdk();
        LoadRules();
        // The sprites are loaded once and kept, while the rules are loaded anew for each level.
        Load<SpriteManager>().Owner().KeepAcrossScenes();
    }

    // Asks for the current model on every call, so inside ForEachLevel it follows the level just
    // loaded.
    static const ProgressionModel& Level() { return *Progression().GetCurrentProgressionModel(); }

    // Includes the last level. The counter has to be set before LoadRules, which loads the rules
    // for the level it names. A failed ASSERT inside the check leaves only that call, so the
    // remaining levels are still checked, and the trace tells which level failed.
    void ForEachLevel(const std::function<void()>& check) {
        for (int level = 0; level <= Progression().GetLastLevel(); ++level) {
            SCOPED_TRACE("level " + std::to_string(level));
            CurrentMode::SetCounter(ProgressionManager::CURRENT_PROGRESSION_KEY, level);
            LoadRules();
            check();
        }
    }

    /// A key that does not resolve costs an error line.
    static void ExpectSprite(const std::string& key) {
        SpriteManager::Instance()->GetMappedSprite(
            key, [&](const Asset<Sprite>& sprite) { EXPECT_TRUE(sprite) << key; });
    }

    static void CheckStation(const GeneratorItemModel& station) {
        SCOPED_TRACE(station.Name);
        const ConveyorBeltMachineModel& machine = *Stations().GetMachineModel(station.Name);
        EXPECT_EQ(machine.Level, Level().LevelNumber) << "a name belongs to one level";
        // Costs are looked up by slot number, so a machine with 3 slots needs entries 0 to 2. More
        // entries than slots are allowed.
        EXPECT_GE(std::ssize(machine.SlotCosts), machine.SlotsCount);
        // Compares both ways: a base station must carry the prefix, and no other station may.
        EXPECT_EQ(station.Name.starts_with("generator_0"), Stations().IsBaseGenerator(station.Name));
        // The cast also yields null when there is no unlock cost at all, so a missing price fails
        // just like one of another kind.
        EXPECT_TRUE(dynamic_cast<ResourceCost*>(station.UnlockCost.get()) && station.UpgradeCost);
        EXPECT_TRUE(station.Time > 0 && station.CostMultiplier > 1 && !station.WaitForCollection);
        // Equal neighbours pass: 10, 10, 25 is sorted, 25, 10 is not.
        EXPECT_TRUE(std::ranges::is_sorted(station.Ranks, {}, &GeneratorRankModel::RequiredAmount));
        for (const GeneratorRankModel& rank : station.Ranks) {
            // A rank above the highest level could never be reached.
            EXPECT_LE(rank.RequiredAmount, Stations().GetMaxAmountOfGenerators());
            EXPECT_TRUE(!rank.Modifier || rank.Modifier->Tag == ModifierTags::Rank);
        }
        const GeneratorAutomatePrereq* automation = Progression().GetGeneratorProgressionPrereq(station.Name);
        ASSERT_NE(automation, nullptr);
        EXPECT_EQ(automation->PibbleID, Stations().GetGeneratorItems(station.Name)->Common);
        // The link must hold in both directions. The lookup returns a single name, so two stations
        // of one level that share a Pibble would fail here.
        EXPECT_EQ(Pibbles().GetGeneratorIdForPibble(automation->PibbleID), station.Name);
        EXPECT_FALSE(LocalizationExtension::GetStationName(station.Name).starts_with("StationName_"));
        ExpectSprite("UI_" + station.Name);
    }
};

TEST_F(BalanceTest, EveryStationIsComplete) {
    ForEachLevel([] {
        EXPECT_GE(Stations().GetCurrentLevelGenerators().size(), 2);
        for (const auto& station : Stations().GetCurrentLevelGenerators()) {
            ASSERT_NE(station, nullptr);
            CheckStation(*station);
        }
        const int highest = Stations().GetMaxAmountOfBaseGenerators();
        // The price list has to end exactly at the maximum. With a maximum of 50, level 50 has a
        // cost and 51 has none.
        EXPECT_TRUE(Stations().GetBaseGeneratorUpgradeCost(highest));
        EXPECT_FALSE(Stations().GetBaseGeneratorUpgradeCost(highest + 1));
    });
}

TEST_F(BalanceTest, TaskIdsRiseAndFillTheQuota) {
    // Lives outside the loop over the levels, so the ids must keep rising from one level to the
    // next and not only within one.
    int previous = 0;
    ForEachLevel([&] {
        EXPECT_EQ(std::ssize(Level().TaskIds), Level().MinAmountTasksNeeded);
        // The exchange hands back the id before and stores this one. For 3, 5, 5 the comparisons
        // are 3 > 0, 5 > 3 and 5 > 5, so a repeated id fails.
        for (const int id : Level().TaskIds) EXPECT_GT(id, std::exchange(previous, id));
        for (const auto& milestone : Level().Milestones) {
            // Indices count from zero: with a quota of 10, the last one allowed is 9.
            EXPECT_LT(milestone->ProgressionIndex, Level().MinAmountTasksNeeded);
            ExpectSprite(SpriteManagerExtension::GetMilestoneRewardIcon(milestone->Reward.get()));
        }
    });
}

TEST_F(BalanceTest, NoPibbleThatALevelNeedsIsLeftToChance) {
    // Grows from level to level. A level's milestones are added before its stations are checked,
    // but its closing bundle only afterwards, because that bundle comes too late for the level
    // itself.
    std::set<std::string> certain;
    ForEachLevel([&] {
        for (const auto& milestone : Level().Milestones) {
            if (const auto* item = dynamic_cast<ItemTransaction*>(milestone->Reward.get()))
                certain.insert(item->ItemName);
        }
        for (const auto& station : Level().GeneratorsProgression) {
            // The first level is played by hand. A station that runs by itself from the start shows the
            // Pibble that runs it, so that one must be there too.
            if (Level().LevelNumber == 0) continue;
            EXPECT_TRUE(certain.contains(station->Prereq->PibbleID)) << station->GeneratorName;
        }
        const auto bundle = Progression().TryGetCurrentLevelRewardItem();
        ASSERT_NE(bundle, nullptr);
        EXPECT_LE(bundle->Items.size(), PlacesInTheLevelsDialog) << "the rest would be granted unseen";
        for (const auto& drop : bundle->Items) {
            // Drops of another kind make no Pibble certain, but they still need an icon.
            if (const auto* item = dynamic_cast<DropableItemModel*>(drop.get()))
                certain.insert(item->ItemName);
            ExpectSprite(SpriteManagerExtension::GetDropableIconName(drop.get()));
        }
    });
}

TEST_F(BalanceTest, EveryPibbleHasItsCardsItsLooksAndABonus) {
    std::map<std::string, bool> onlyBase;
    ForEachLevel([&] {
        for (const auto& station : Stations().GetCurrentLevelGenerators()) {
            const std::string& pibble = Stations().GetGeneratorItems(station->Name)->Common;
            const bool base = Stations().IsBaseGenerator(station->Name);
            // Stays true only while every station seen for this Pibble is a base station: true,
            // then false, remains false. The right side is evaluated before the left one inserts
            // the key, so contains still tells whether the Pibble is new.
            onlyBase[pibble] = onlyBase.contains(pibble) ? onlyBase[pibble] && base : base;
        }
    });
    // A Pibble that runs no station at all counts as false here, and so must have upgrade costs.
    const auto runsOnlyBaseStations = [&](const std::string& id) {
        return onlyBase.contains(id) && onlyBase[id];
    };
    for (const PibbleModel& pibble : Pibbles().GetAllPibbles()) {
        SCOPED_TRACE(pibble.Id);
        const auto cards = ItemsManager::Instance()->GetItem(pibble.Id);
        ASSERT_NE(cards, nullptr);
        EXPECT_TRUE(cards->IsStackable && cards->Class == PibbleModel::ItemClass);
        // Levels raise a bonus that the base station never gets, so its Pibble alone has none to buy.
        EXPECT_EQ(pibble.UpgradeCost.empty(), runsOnlyBaseStations(pibble.Id));
        for (const auto& cost : pibble.UpgradeCost) EXPECT_EQ(cost->CardPibbleCost->ItemName, pibble.Id);
        EXPECT_GE(Pibbles().GetPibbleBonusForLevel(pibble, 1), 2);
        EXPECT_TRUE(Pibbles().GetPibbleSkeleton(pibble.Id));
        EXPECT_TRUE(Localization::Exists(pibble.Id) && Localization::Exists("ItemName_" + pibble.Id));
        ExpectSprite(cards->SpriteKey);
    }
}

}  // namespace
