// The prestige: a new run, with one more effect from the next start-up on. It owns the "soft_reset"
// record for as long as its scene.
#pragma once

#include <memory>
#include <string>

#include "sdk/economy/idle/idle_user_manager.h"
#include "sdk/economy/modifiers/gameplay_modifiers.h"
#include "sdk/foundation/analytics/analytics_service.h"

namespace TalwickSdk {

struct SoftResetModel {
    /// The first is in force after one prestige, the second after two, and so on.
    GameplayModifiers SoftResetEffects;
    OrderedMap<std::string, Json> CustomData;
    /// Loaded after a prestige, unless empty.
    std::string SceneName;

    void Describe(Fields& fields);
};

class SoftResetManager : public LoadableSingleton<SoftResetManager> {
public:
    static inline Event<> OnSoftReset;

    void StartLoading() override;
    virtual void SoftReset(bool changeScene);

    /// Null outside the list.
    std::shared_ptr<GameplayModifierModel> GetResetRewards(int modifierIndex) const;
    const OrderedMap<std::string, Json>& GetSoftResetCustomData() const { return config_.CustomData; }

protected:
    virtual void ApplySoftResetEffects();
    virtual void TrackEvent(AnalyticsData data);
    virtual void SetDataToUpdate(DataUpdates& dataToUpdate);

    SoftResetModel config_;
};

}  // namespace TalwickSdk
