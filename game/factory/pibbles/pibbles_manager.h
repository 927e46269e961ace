// The collectible creatures. The first card unlocks a Pibble, and from then on it multiplies the output of
// its station, unless that is the base station. A start-up step of the game's scene, after the stations
// and before anything that grants cards; it owns the tables and the skeletons for as long as the scene.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "game/factory/pibbles/pibble_models.h"
#include "sdk/foundation/startup/singleton.h"

namespace Engine {
class SkeletonAnimation;
struct SkeletonData;
}  // namespace Engine

namespace TalwickSdk {
class GameplayModifierModel;
}

class PibblesManager : public LoadableSingleton<PibblesManager> {
public:
    /// All three with the Pibble's id. It is earned with every grant of its cards.
    static inline Event<std::string> OnPibbleLevelUp;
    static inline Event<std::string> OnPibbleEarned;
    static inline Event<std::string> OnPibbleBonusChanged;

    void StartLoading() override;

    const std::vector<PibbleModel>& GetAllPibbles() const { return pibbles_; }
    /// These three are null when the tables have no such row.
    const PibbleModel* GetPibbleModel(const std::string& id) const;
    const PibbleUpgradeModel* GetPibbleUpgradeModel(int rarity) const;
    const PibbleUpgradeModel* GetPibbleUpgradeModel(const std::string& id) const;
    /// Its station in the current level.
    std::optional<std::string> GetGeneratorIdForPibble(const std::string& id) const;

    int GetAmountCards(const std::string& id) const;
    int GetPibbleLevel(const std::string& id) const;
    bool IsPibbleUnlocked(const std::string& id) const { return GetPibbleLevel(id) > 0; }
    /// Null while it is locked. Levels past the end of its list keep the last price.
    std::shared_ptr<PibbleUpgradeCost> GetPibbleUpgradeCost(const std::string& id) const;
    bool CanUpgradePibble(const std::string& id) const;
    bool CanUpgradePibble(const PibbleModel& pibble) const { return CanUpgradePibble(pibble.Id); }
    /// Free: the caller pays.
    void LevelUpPibble(const std::string& id, bool sendEvent, const std::string& origin);

    /// The factor on its station's output; 1 when the tables do not know it.
    double GetPibbleBonus(const std::string& id) const;
    double GetPibbleBonusForLevel(const std::string& id, int level) const;
    double GetPibbleBonusForLevel(const PibbleModel& pibble, int level) const;
    /// Null unless it is unlocked and its station in this level is owned.
    std::shared_ptr<GameplayModifierModel> GetPibbleModifier(const std::string& id) const;
    void RefreshPibbleBonus(const std::string& id);
    void RemoveAllPibbleBonus();

    /// Empty when it could not be loaded.
    Asset<SkeletonData> GetPibbleSkeleton(const std::string& id) const;
    /// Brings a view that was given a Pibble's skeleton up to date at once. All ranks look alike.
    static void SetPibbleRank(SkeletonAnimation* view, const std::string& id);

protected:
    void OnEnable() override;

private:
    void LoadTables();
    void MapStations();
    void ApplyBonuses();
    /// The Pibbles that the rewards of the levels left behind hold now.
    void GrantPibblesOfFinishedLevels();
    void LoadSkeletons();
    bool WorksAtBaseStation(const std::string& id) const;
    void ItemsAdded(const PlayerItems& items);
    void GeneratorUnlocked(const std::string& generatorName);

    std::vector<PibbleModel> pibbles_;
    OrderedMap<int, PibbleUpgradeModel> upgradeModelByRarity_;
    OrderedMap<std::string, std::string> generatorsByPibbleID_;
    OrderedMap<std::string, Asset<SkeletonData>> cachedPibblesSkeletons_;
    std::vector<std::string> pibblesMissingToLoadForLevel_;
};
