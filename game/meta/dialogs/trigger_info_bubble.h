// Shows an info bubble from the interface's pool. One of each id shows at a time.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

class TriggerInfoBubble : public Component {
public:
    std::string PrefabName;
    /// It hides Object::Id().
    std::string Id;
    Ref<GameObject> ParentTransform;
    Vec2 Offset;
    std::string LocalizationKey;
    /// Seconds; 0 or less leaves the bubble its own.
    float OverrideDuration = -1;

    void Describe(Fields& fields) override;

    /// With the text of LocalizationKey.
    void TriggerBubble();
    void TriggerBubble(const std::string& localization) const;
};
