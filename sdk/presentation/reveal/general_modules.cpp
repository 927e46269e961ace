/*
 * Three steps for a module chain: one switches objects on or off, one fades canvas groups, one
 * scales a rectangle. Each has to reach EndExecution, since that call is what lets the runner
 * start the next module. The switch gets there within Execution; the fade and the scale get there
 * through a Sequence made for the module, which the runner kills when it abandons a run. Missing
 * settings are logged and end the module early, so the chain goes on, whereas a missing rectangle
 * fails Initialize and stops the chain.
 */
#include "sdk/presentation/reveal/general_modules.h"

#include "engine/animation/tween.h"
#include "engine/core/fields.h"
#include "engine/ui/canvas_group.h"
#include "sdk/foundation/helpers/log_helper.h"

namespace TalwickSdk {

void EnableDisableSetting::Describe(Fields& fields) {
    fields("TargetGameObject", TargetGameObject);
    fields("TargetValue", TargetValue);
}

void EnableDisableGameObjects::Describe(Fields& fields) {
    fields("Settings", Settings);
}

void EnableDisableGameObjects::Execution() {
    if (!Settings) {
        LogHelper::LogWarning(
            "Unable to execute EnableDisableGameObjects ModularBehavior. Null inspector list");
        return EndExecution();
    }
    for (const EnableDisableSetting& setting : *Settings) {
        if (setting.TargetGameObject) {
            // An object listed twice ends in the state of its last entry.
            setting.TargetGameObject->SetActive(setting.TargetValue == EnableDisableSetting::Switch::Enable);
        } else {
            LogHelper::LogWarning("Fail trying to run enable/disable setting. Null inspector reference");
        }
    }
    EndExecution();
}

void CanvasGroupFadeSetting::Describe(Fields& fields) {
    fields("TargetCanvasGroup", TargetCanvasGroup);
    fields("OverrideInitialValue", OverrideInitialValue);
    fields("InitialFadeValue", InitialFadeValue);
    fields("OverrideInteractionValue", OverrideInteractionValue);
    fields("InteractionFinalValue", InteractionFinalValue);
    fields("TargetFadeValue", TargetFadeValue);
    fields("AnimationSpeed", AnimationSpeed);
    fields("Ease", Ease);
}

void FadeCanvasesGroup::Describe(Fields& fields) {
    fields("Settings", Settings);
    fields("EndModuleAfterSeconds", EndModuleAfterSeconds);
}

void FadeCanvasesGroup::Execution() {
    if (!Settings) {
        LogHelper::LogError("Unable run FadeCanvasesGroup modular behavior. Null inspector reference");
        return EndExecution();
    }
    // The fades run beside this sequence, not in it, so EndModuleAfterSeconds alone sets the
    // module's length. With fades of 2 seconds and a value of 1, the next module begins halfway
    // through them.
    Sequence(this)
        .AppendCallback([this] { StartFades(); })
        .AppendInterval(static_cast<float>(EndModuleAfterSeconds))
        .OnComplete(this, &FadeCanvasesGroup::EndExecution);
}

void FadeCanvasesGroup::StartFades() {
    for (const CanvasGroupFadeSetting& setting : *Settings) {
        CanvasGroup* group = setting.TargetCanvasGroup;
        if (group == nullptr) {
            LogHelper::LogWarning("Fail trying to run fade setting. Null inspector reference");
            continue;
        }
        // Interaction and the starting alpha change at once, ahead of the fade. Without
        // OverrideInitialValue the fade sets out from the alpha the group has now.
        if (setting.OverrideInteractionValue) group->Interactable = setting.InteractionFinalValue;
        if (setting.OverrideInitialValue) group->SetAlpha(setting.InitialFadeValue);
        Tween::Fade(group, setting.TargetFadeValue, setting.AnimationSpeed).Eased(setting.Ease);
    }
}

void ScaleRectTransformWithTween::Describe(Fields& fields) {
    fields("TargetRectTransform", TargetRectTransform);
    fields("ScaleTransitionTime", ScaleTransitionTime);
    fields("FinalScale", FinalScale);
    fields("InitialScale", InitialScale);
}

bool ScaleRectTransformWithTween::Initialize() {
    if (!TargetRectTransform) {
        LogHelper::LogWarning(
            "Unable to initialize 'ScaleRectTransformWithTween'. Null rect transform reference in inspector");
        return false;
    }
    // Only an empty slot is filled. If the rectangle's own scale is 2 and a run is abandoned at
    // 0.4, End has not run, so the slot still holds 2 and 0.4 is not taken for the original.
    if (!originalScale_) originalScale_ = TargetRectTransform->LocalScale();
    return true;
}

void ScaleRectTransformWithTween::Begin() {
    TargetRectTransform->SetLocalScale(InitialScale);
}

void ScaleRectTransformWithTween::Execution() {
    // In a sequence of the module's own, which the runner can end.
    Sequence(this)
        .Append(Tween::Scale(TargetRectTransform, FinalScale, ScaleTransitionTime))
        .OnComplete(this, &ScaleRectTransformWithTween::EndExecution);
}

void ScaleRectTransformWithTween::End() {
    // Emptying the slot makes the next Initialize read the scale afresh.
    if (const auto scale = std::exchange(originalScale_, std::nullopt))
        TargetRectTransform->SetLocalScale(*scale);
}

}  // namespace TalwickSdk
