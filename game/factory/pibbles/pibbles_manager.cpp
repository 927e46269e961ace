/*
 * Turns the title data's tables, the level's stations and the player's stored levels into output
 * multipliers for the Pibbles at work. Loading ends when the last skeleton has answered. From then
 * on added cards, a station's first purchase and level-ups all lead to RefreshPibbleBonus, which
 * replaces the modifier tagged with the Pibble's id. Levels are not kept here but read from
 * PraloPlayerManager each time.
 */
#include "game/factory/pibbles/pibbles_manager.h"

#include <algorithm>

#include "engine/animation/skeleton_animation.h"
#include "game/factory/generators/pralo_generator_manager.h"
#include "game/factory/helpers/mapped_config.h"
#include "game/factory/player/pralo_player_manager.h"
#include "game/factory/progression/progression_manager.h"
#include "sdk/economy/items/items_manager.h"
#include "sdk/economy/modifiers/gameplay_modifiers_manager.h"
#include "sdk/economy/transactions/item_transaction.h"
#include "sdk/foundation/analytics/analytics_manager.h"
#include "sdk/foundation/helpers/log_helper.h"

void PibblesManager::OnEnable() {
    LoadableSingleton::OnEnable();
    WhileEnabled(PlayerManager::OnItemsAdded, &PibblesManager::ItemsAdded);
    WhileEnabled(GeneratorManager::OnGeneratorFirstPurchase, &PibblesManager::GeneratorUnlocked);
}

// The order matters: GetPibbleModifier needs both the tables and the station map, and the grants
// check card names against the tables. LoadSkeletons comes last because it calls FinishedLoading.
void PibblesManager::StartLoading() {
    LoadTables();
    MapStations();
    ApplyBonuses();
    GrantPibblesOfFinishedLevels();
    LoadSkeletons();
}

void PibblesManager::LoadTables() {
    for (const auto& row :
         LoadMappedConfig<std::vector<std::optional<PibbleUpgradeModel>>>("pibbles_upgrades")) {
        // The first row of a rarity stays; emplace reports false for a second, which falls through
        // to the warning. Null rows are skipped silently.
        if (!row || upgradeModelByRarity_.emplace(row->Rarity, *row).second) continue;
        LogHelper::LogWarning(
            fmt::format("Fail trying to cache pibble upgrade model by rarity. Duplicated rarity "
                        "value ('{}'). This instance will be ignored",
                        row->Rarity));
    }
    if (pibbles_.empty()) pibbles_ = LoadMappedConfig<std::vector<PibbleModel>>("pibbles");
}

void PibblesManager::MapStations() {
    for (const auto& station : PraloGeneratorManager::Instance()->GetCurrentLevelGenerators()) {
        const std::string id = station ? PraloGeneratorManager::Instance()->GetPibbleOf(station->Name) : "";
        // A Pibble gets one station: if two stations name the same Pibble, the first in the
        // level's list stays and the other is only logged.
        if (id.empty() || generatorsByPibbleID_.emplace(id, station->Name).second) continue;
        LogHelper::LogWarning(
            fmt::format("Fail trying to cache genertor by pibble ID. The collection already "
                        "contains a the key '{}'. this instance will be ignored",
                        id));
    }
}

void PibblesManager::ApplyBonuses() {
    GameplayModifiers bonuses;
    for (const PibbleModel& pibble : pibbles_) {
        if (WorksAtBaseStation(pibble.Id)) continue;
        if (auto bonus = GetPibbleModifier(pibble.Id)) bonuses.push_back(std::move(bonus));
    }
    GameplayModifiersManager::Instance()->ApplyGameplayModifiers(bonuses);
}

// Each level's reward holds the Pibble that a later level needs, and a player past it has him. A save from a
// balance that put him in another reward has not, so he comes now, as the reward would have brought him.
void PibblesManager::GrantPibblesOfFinishedLevels() {
    const auto progression = ProgressionManager::Instance();
    if (!progression) return;
    // The current level is left out: at level number 3 the rewards of 0, 1 and 2 are looked at.
    for (int level = 0; level < progression->GetCurrentProgressionLevelNumber(); ++level) {
        const ProgressionModel* row = progression->GetProgressionModel(level);
        const auto reward = std::dynamic_pointer_cast<BundleItemModel>(
            row != nullptr ? ItemsManager::Instance()->GetItem(row->RewardItemName) : nullptr);
        if (!reward) continue;
        for (const auto& drop : reward->Items) {
            const auto* card = dynamic_cast<const DropableItemModel*>(drop.get());
            // Pibbles that the player already has are skipped, so repeated starts do not add cards
            // for them.
            if (card == nullptr || GetPibbleModel(card->ItemName) == nullptr ||
                IsPibbleUnlocked(card->ItemName))
                continue;
            ItemTransaction(ItemsManager::Instance()->GetItem(card->ItemName), card->Amount)
                .ApplyTransaction("AdvanceLevel", false);
        }
    }
}

void PibblesManager::LoadSkeletons() {
    for (const PibbleModel& pibble : pibbles_) {
        // The null entry claims the id, so a duplicate row starts no second load.
        if (!cachedPibblesSkeletons_.emplace(pibble.Id, nullptr).second) {
            LogHelper::LogWarning("Pibble already present int the cache");
            continue;
        }
        pibblesMissingToLoadForLevel_.push_back(pibble.Id);
        Assets::Load<SkeletonData>(this, pibble.Id, [this, id = pibble.Id](Asset<SkeletonData> skeleton) {
            // A failed load stores an empty asset and is still struck off, so one missing skeleton
            // does not hold up the start. With two Pibbles, the first answer leaves one id in the
            // list and the second ends the step.
            cachedPibblesSkeletons_[id] = std::move(skeleton);
            std::erase(pibblesMissingToLoadForLevel_, id);
            if (pibblesMissingToLoadForLevel_.empty()) FinishedLoading(true);
        });
    }
    // Loads answer in a later frame, so this holds only when there were none.
    if (pibblesMissingToLoadForLevel_.empty()) FinishedLoading(true);
}

// The pointer leads into pibbles_, so it holds only while that vector is unchanged.
const PibbleModel* PibblesManager::GetPibbleModel(const std::string& id) const {
    const auto row = std::ranges::find(pibbles_, id, &PibbleModel::Id);
    return row != pibbles_.end() ? &*row : nullptr;
}

const PibbleUpgradeModel* PibblesManager::GetPibbleUpgradeModel(int rarity) const {
    const auto row = upgradeModelByRarity_.find(rarity);
    return row != upgradeModelByRarity_.end() ? &row->second : nullptr;
}

const PibbleUpgradeModel* PibblesManager::GetPibbleUpgradeModel(const std::string& id) const {
    const PibbleModel* pibble = GetPibbleModel(id);
    return pibble != nullptr ? GetPibbleUpgradeModel(pibble->Rarity) : nullptr;
}

std::optional<std::string> PibblesManager::GetGeneratorIdForPibble(const std::string& id) const {
    const auto station = generatorsByPibbleID_.find(id);
    if (station == generatorsByPibbleID_.end()) return std::nullopt;
    return station->second;
}

bool PibblesManager::WorksAtBaseStation(const std::string& id) const {
    const auto station = GetGeneratorIdForPibble(id);
    return station && PraloGeneratorManager::Instance()->IsBaseGenerator(*station);
}

int PibblesManager::GetAmountCards(const std::string& id) const {
    return PlayerManager::Instance()->GetItemBalance(id, GameModeManager::CurrentGameMode());
}

int PibblesManager::GetPibbleLevel(const std::string& id) const {
    return PraloPlayerManager::Instance()->GetPibbleLevel(id);
}

std::shared_ptr<PibbleUpgradeCost> PibblesManager::GetPibbleUpgradeCost(const std::string& id) const {
    const PibbleModel* pibble = GetPibbleModel(id);
    if (pibble == nullptr) return nullptr;
    // Level 1 reads entry 0, the price of level 2. With three prices, level 3 reads entry 2, and
    // level 7 is capped to 3 and reads entry 2 as well. Level 0 or an empty list gives -1 and so
    // null.
    const int entry = std::min(GetPibbleLevel(id), static_cast<int>(pibble->UpgradeCost.size())) - 1;
    return entry >= 0 ? pibble->UpgradeCost[entry] : nullptr;
}

bool PibblesManager::CanUpgradePibble(const std::string& id) const {
    const auto cost = GetPibbleUpgradeCost(id);
    // No price means locked or unknown here, not free, so the answer is false.
    return cost && cost->HasEnough();
}

void PibblesManager::LevelUpPibble(const std::string& id, bool sendEvent, const std::string& origin) {
    if (id.empty()) return;
    // A level below 0 counts as 0, so the result is at least 1: -2 and 0 both become 1, and 4
    // becomes 5.
    const int level = std::max(GetPibbleLevel(id), 0) + 1;
    PraloPlayerManager::Instance()->SetPibbleLevel(id, level);
    // Comes after the level is stored, because the refresh reads it back to work out the
    // multiplier. It runs even when sendEvent is false.
    RefreshPibbleBonus(id);
    if (!sendEvent) return;
    OnPibbleLevelUp.Raise(id);
    AnalyticsManager::Instance()->TrackCustomEvent("PIBBLE_PIBBLE_UPGRADED",
                                                   {{"pibble_id", id}, {"level", level}, {"from", origin}});
}

double PibblesManager::GetPibbleBonus(const std::string& id) const {
    const PibbleModel* pibble = GetPibbleModel(id);
    return pibble != nullptr ? GetPibbleBonusForLevel(*pibble, GetPibbleLevel(id)) : 1;
}

double PibblesManager::GetPibbleBonusForLevel(const std::string& id, int level) const {
    const PibbleModel* pibble = GetPibbleModel(id);
    return pibble != nullptr ? GetPibbleBonusForLevel(*pibble, level) : 1;
}

double PibblesManager::GetPibbleBonusForLevel(const PibbleModel& pibble, int level) const {
    const PibbleUpgradeModel* row = GetPibbleUpgradeModel(pibble.Rarity);
    // The level scales the whole factor: at 2 per level, level 1 gives 2 and level 3 gives 6.
    // Level 0 gives 0, not 1, but GetPibbleModifier turns locked Pibbles away before asking.
    return row != nullptr ? static_cast<double>(level) * row->BonusMultPerLevel : 1;
}

std::shared_ptr<GameplayModifierModel> PibblesManager::GetPibbleModifier(const std::string& id) const {
    const auto station = GetGeneratorIdForPibble(id);
    if (!station || GetPibbleModel(id) == nullptr || !IsPibbleUnlocked(id)) return nullptr;
    // A station not yet bought gets no modifier; GeneratorUnlocked asks again at its first
    // purchase.
    if (GeneratorManager::Instance()->GetGeneratorAmount(*station) <= 0) return nullptr;

    auto bonus = std::make_shared<SpecificGeneratorBonusMultiplier>();
    bonus->Group = id;
    // RefreshPibbleBonus and RemoveAllPibbleBonus find the modifier by this tag, so it must stay
    // the plain id.
    bonus->Tag = id;
    bonus->GeneratorNames = std::vector{*station};
    bonus->Multiplier = GetPibbleBonus(id);
    return bonus;
}

void PibblesManager::RefreshPibbleBonus(const std::string& id) {
    if (id.empty() || WorksAtBaseStation(id)) return;
    const auto modifiers = GameplayModifiersManager::Instance();
    // The old modifier goes first, or it would stay beside the new one: from level 2 to 3 at 2 per
    // level must leave 6, not 4 and 6. The removal stands even if no new modifier is due.
    modifiers->RemoveGameplayModifiersWithTag(id);
    if (const auto bonus = GetPibbleModifier(id)) modifiers->ApplyGameplayModifier(bonus);
    OnPibbleBonusChanged.Raise(id);
}

void PibblesManager::RemoveAllPibbleBonus() {
    for (const PibbleModel& pibble : pibbles_) {
        GameplayModifiersManager::Instance()->RemoveGameplayModifiersWithTag(pibble.Id);
    }
}

Asset<SkeletonData> PibblesManager::GetPibbleSkeleton(const std::string& id) const {
    return ValueOr(cachedPibblesSkeletons_, id);
}

void PibblesManager::SetPibbleRank(SkeletonAnimation* view, const std::string& /*id*/) {
    if (view != nullptr && view->Data()) view->SetSkin(view->SkinName());
}

void PibblesManager::ItemsAdded(const PlayerItems& items) {
    for (const auto& item : items) {
        const std::string id = item->Name;
        if (item->Class != PibbleModel::ItemClass || GetPibbleModel(id) == nullptr) continue;
        if (!IsPibbleUnlocked(id)) {
            // The first card takes the level from 0 to 1. No level-up event is raised for it; the
            // unlock is tracked under its own name.
            LevelUpPibble(id, false, "");
            AnalyticsManager::Instance()->TrackCustomEvent("PIBBLE_PIBBLE_UNLOCKED", {{"pibble_id", id}});
        }
        RefreshPibbleBonus(id);
        // Raised after level and bonus are in place, so listeners can read both.
        OnPibbleEarned.Raise(id);
    }
}

void PibblesManager::GeneratorUnlocked(const std::string& generatorName) {
    RefreshPibbleBonus(PraloGeneratorManager::Instance()->GetPibbleOf(generatorName));
}
