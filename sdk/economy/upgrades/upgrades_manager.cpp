/*
 * Loads the upgrade catalogue and the names the player owns, applies the modifiers of those owned,
 * and sells further ones. Both loading and a confirmed purchase end in ApplyUpgrade, which looks
 * the name up in the catalogue and hands its modifiers to the modifiers manager. A purchase takes
 * the price first and then asks the server, whose answer decides between ownership and a refund.
 */
#include "sdk/economy/upgrades/upgrades_manager.h"

#include "sdk/economy/modifiers/gameplay_modifiers_manager.h"
#include "sdk/foundation/backend/backend_manager.h"
#include "sdk/foundation/helpers/config_helper.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/foundation/player/player_manager.h"

namespace TalwickSdk {

void UpgradeModel::Describe(Fields& fields) {
    fields("UpgradeName", UpgradeName);
    fields("Cost", Cost);
    fields("GameplayModifiers", GameplayModifiers);
}

void UpgradesConfig::Describe(Fields& fields) {
    fields("Upgrades", Upgrades);
}

void UpgradesManager::StartLoading() {
    using Names = std::vector<std::string>;

    const std::string stored =
        PlayerManager::Instance()->GetFromPlayerData("Upgrades", GameModeManager::CurrentGameMode());
    // A stored value that yields no list counts as owning nothing.
    owned_ = JsonHelper::DesarializeObject<Names>(stored).value_or(Names{});
    config_ = ConfigHelper::LoadConfig<UpgradesConfig>("upgrades");
    // Only names are stored, so the modifiers are applied anew on each load. The catalogue must be
    // in place by now, because ApplyUpgrade searches it; a name it no longer contains is skipped
    // with a warning.
    for (const std::string& name : owned_) ApplyUpgrade(name);
    FinishedLoading(true);
}

const std::vector<UpgradeModel>* UpgradesManager::GetAllUpgrades() const {
    // The pointer leads into config_, so it must not be kept across another load.
    if (config_ && config_->Upgrades) return &*config_->Upgrades;

    LogHelper::LogWarning(config_ ? "Unable to get upgrade by name. Null upgrade dictionary"
                                  : "Unable to get upgrade by name. Null upgrades config");
    return nullptr;
}

const UpgradeModel* UpgradesManager::GetUpgradeByName(const std::string& upgradeName) const {
    if (upgradeName.empty()) {
        LogHelper::LogWarning("Unable to get upgrade by name. Null or empty upgrades name");
        return nullptr;
    }
    const auto* upgrades = GetAllUpgrades();
    if (upgrades == nullptr) return nullptr;

    // Names are expected to be unique: of two equal ones, only the first can be found.
    const auto found = std::ranges::find(*upgrades, upgradeName, &UpgradeModel::UpgradeName);
    return found != upgrades->end() ? &*found : nullptr;
}

void UpgradesManager::ApplyUpgrade(const std::string& upgradeName) {
    if (upgradeName.empty()) {
        LogHelper::LogWarning("Unable to execute upgrade. Null or empty upgrade name");
    } else if (const UpgradeModel* upgrade = GetUpgradeByName(upgradeName)) {
        GameplayModifiersManager::Instance()->ApplyGameplayModifiers(upgrade->GameplayModifiers);
    } else {
        LogHelper::LogWarning("Unable to execute upgrade. Fail trying to get upgrade by name: " +
                              upgradeName);
    }
}

void UpgradesManager::BuyUpgrade(const std::string& upgradeName) {
    const UpgradeModel* upgrade = GetUpgradeByName(upgradeName);
    if (upgrade == nullptr) {
        LogHelper::LogWarning("Unable to buy upgrade. Fail trying to get upgrade by name: " + upgradeName);
        return;
    }
    // A copy, so that two purchases under way each remember their own payment.
    const std::shared_ptr<ICost> cost = DeepCopy(upgrade->Cost);
    if (cost && !cost->HasEnough()) {
        LogHelper::Log("Unable to buy upgrade. Not enough to cover the cost!");
        return;
    }

    BackendManager& backend = *BackendManager::Instance();
    if (cost) cost->DeductCost("Upgrade", true);
    // The name is captured by value, since the answer may come after the caller's string is gone.
    // The upgrade is looked up again by that name.
    const auto confirmed = Guarded([this, upgradeName](const ValueMap& /*result*/) {
        owned_.push_back(upgradeName);
        ApplyUpgrade(upgradeName);
    });
    // Sharing the copied cost keeps it alive until the answer, so the refund reverts exactly the
    // deduction made above.
    const auto refused = Guarded([cost] {
        if (cost) cost->RevertDeductCost();
    });
    backend.ExecuteCloudCode("BuyUpgrade", TextMap{{"upgrade", JsonHelper::SerializeObject(*upgrade)}},
                             confirmed, refused);
}

}  // namespace TalwickSdk
