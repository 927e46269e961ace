// Parts of the interface that the TutorialUIContentManager can lock by a content key. They follow it while
// they are enabled, so what one hides must not be its own object.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "game/prelude.h"

class TutorialUIContent : public Component {
public:
    std::string UIKey;
    /// Shown while unlocked, and while locked. Either may be empty.
    Ref<GameObject> NormalContent;
    Ref<GameObject> LockImage;
    int DelayCallByFrames = 0;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override { pendingApply_.Stop(); }

    virtual void OnContentSetActive(const std::string& key, bool enable);

private:
    void Apply();

    RoutineHandle pendingApply_;
};

/// A locked button explains itself in a bubble instead of doing its job.
class TutorialUIContentButton : public TutorialUIContent {
public:
    Ref<Engine::Button> Button;
    // The bubble. Without a text there is none.
    std::string PrefabName;
    std::string Id;
    Ref<GameObject> ParentTransform;
    Vec2 Offset;
    std::string LocalizationKey;
    /// -1 leaves the bubble its own.
    float OverrideDuration = -1;

    void Describe(Fields& fields) override;
    void ButtonClicked() const;

protected:
    void OnContentSetActive(const std::string& key, bool enable) override;

private:
    /// What the button does, while it is locked.
    std::optional<ClickEvent> catchedEvent_;
};
