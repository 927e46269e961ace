// The bar at the top of the screen, with the player's balances. It lives with its scene.
#pragma once

#include <vector>

#include "game/prelude.h"
#include "sdk/foundation/startup/singleton.h"

class BalanceLabel;
class PraloCurrencyLabel;
class PraloResourceLabel;

class TopHud : public Singleton<TopHud> {
public:
    Ref<GameObject> NormalProfile;
    Ref<GameObject> VipProfile;
    /// Any of the four may be empty.
    Ref<PraloCurrencyLabel> HardLabel;
    Ref<PraloCurrencyLabel> UpgradeLabel;
    Ref<PraloCurrencyLabel> RenovationLabel;
    Ref<PraloResourceLabel> PointsLabel;
    /// Inactive until a cheat shows it.
    Ref<GameObject> AdvanceLevelStub;

    void Describe(Fields& fields) override;

    /// A reward switches the labels off before it pays, and on again once its icons have flown in.
    void EnableAllAutoUpdate() const;
    void DisableAllAutoUpdate() const;
    void SetGoldenProfile() const;

private:
    std::vector<BalanceLabel*> Labels() const;
};
