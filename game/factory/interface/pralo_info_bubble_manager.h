// The scene's info bubbles: from the interface's pool, and each for as long as its caller asks.
#pragma once

#include <string>

#include "game/prelude.h"
#include "sdk/presentation/attention/info_bubbles.h"

class PraloInfoBubbleManager : public InfoBubbleManager {
public:
    static Ref<PraloInfoBubbleManager> Instance() { return InstanceAs<PraloInfoBubbleManager>(); }

    using InfoBubbleManager::TriggerInfoBubble;
    /// An `overrideDuration` of 0 or less leaves the bubble its own.
    GameObject* TriggerInfoBubble(const std::string& prefabName, const std::string& id, GameObject* parent,
                                  const std::string& text, Vec2 offset, float overrideDuration);

protected:
    void OnCreate() override;
};
