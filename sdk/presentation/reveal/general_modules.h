// Modules for any chain: switching objects, fading groups, scaling a rectangle.
#pragma once

#include <optional>
#include <vector>

#include "engine/animation/ease.h"
#include "sdk/presentation/reveal/sequential_modules.h"

namespace Engine {
class CanvasGroup;
}

namespace TalwickSdk {

struct EnableDisableSetting {
    enum class Switch { Enable, Disable };

    Ref<GameObject> TargetGameObject;
    Switch TargetValue = Switch::Enable;

    void Describe(Fields& fields);
};

class EnableDisableGameObjects : public BaseSequentialModularBehavior {
public:
    std::optional<std::vector<EnableDisableSetting>> Settings;

    void Describe(Fields& fields) override;
    bool Initialize() override { return true; }

protected:
    void Begin() override {}
    void Execution() override;
    void End() override {}
};

struct CanvasGroupFadeSetting {
    Ref<CanvasGroup> TargetCanvasGroup;
    bool OverrideInitialValue = false;
    float InitialFadeValue = 0;
    bool OverrideInteractionValue = false;
    bool InteractionFinalValue = false;
    float TargetFadeValue = 0;
    /// The fade's length in seconds.
    float AnimationSpeed = 0;
    Engine::Ease Ease = Engine::Ease::Linear;

    void Describe(Fields& fields);
};

class FadeCanvasesGroup : public BaseSequentialModularBehavior {
public:
    std::optional<std::vector<CanvasGroupFadeSetting>> Settings;
    /// From the start of the fades, however long they take.
    unsigned EndModuleAfterSeconds = 0;

    void Describe(Fields& fields) override;
    bool Initialize() override { return true; }

protected:
    void Begin() override {}
    void Execution() override;
    void End() override {}

private:
    void StartFades();
};

/// Scales from InitialScale to FinalScale, and then puts back the scale that the rectangle had before.
class ScaleRectTransformWithTween : public BaseSequentialModularBehavior {
public:
    Ref<RectTransform> TargetRectTransform;
    float ScaleTransitionTime = 0;
    float FinalScale = 0;
    float InitialScale = 0;

    void Describe(Fields& fields) override;
    bool Initialize() override;

protected:
    void Begin() override;
    void Execution() override;
    void End() override;

private:
    /// Kept from Initialize until End, so that a run cut short does not pass its scale on to the next.
    std::optional<Vec2> originalScale_;
};

}  // namespace TalwickSdk
