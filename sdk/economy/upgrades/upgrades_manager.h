// Permanent purchases that switch modifiers on. It owns their catalogue for as long as its scene. The
// server confirms each purchase and keeps the list of those owned; the client only reads that list.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/economy/costs/costs.h"
#include "sdk/economy/modifiers/gameplay_modifiers.h"

namespace TalwickSdk {

struct UpgradeModel {
    std::string UpgradeName;
    /// Null for a free upgrade.
    std::shared_ptr<ICost> Cost;
    std::optional<TalwickSdk::GameplayModifiers> GameplayModifiers;

    void Describe(Fields& fields);
};

struct UpgradesConfig {
    std::optional<std::vector<UpgradeModel>> Upgrades;

    void Describe(Fields& fields);
};

class UpgradesManager : public LoadableSingleton<UpgradesManager> {
public:
    void StartLoading() override;

    /// Null, with a warning, without a catalogue.
    const std::vector<UpgradeModel>* GetAllUpgrades() const;
    const UpgradeModel* GetUpgradeByName(const std::string& upgradeName) const;
    const std::vector<std::string>& OwnedUpgrades() const { return owned_; }

    void ApplyUpgrade(const std::string& upgradeName);
    /// Pays at once, and applies the upgrade or gives the price back when the server has answered.
    void BuyUpgrade(const std::string& upgradeName);

private:
    std::optional<UpgradesConfig> config_;
    std::vector<std::string> owned_;
};

}  // namespace TalwickSdk
