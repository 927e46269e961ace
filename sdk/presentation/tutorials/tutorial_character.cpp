/*
 * Slides a tutorial character between a hidden and a shown position and plays its skeleton
 * animations. Setup parks it hidden and inactive; showing activates it before the slide, and
 * hiding deactivates it after the slide. Both directions share one tween, so at most one slide is
 * running.
 */
#include "sdk/presentation/tutorials/tutorial_character.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/core/fields.h"

namespace TalwickSdk {

void TutorialCharacterAnimationModel::Describe(Fields& fields) {
    fields("TransitionAnimation", TransitionAnimation);
    fields("LoopedAnimation", LoopedAnimation);
}

void TutorialCharacter::Describe(Fields& fields) {
    fields("ShownAnchorPos", ShownAnchorPos);
    fields("HiddenAnchorPos", HiddenAnchorPos);
    fields("ShowAnimationTime", ShowAnimationTime);
}

void TutorialCharacter::Setup() {
    if (RectTransform* rect = GetRect()) rect->SetAnchoredPosition(HiddenAnchorPos);
    Owner().SetActive(false);
}

void TutorialCharacter::ShowCharacter(std::function<void()> callback, bool independentTimeScale) {
    Owner().SetActive(true);
    SlideTo(ShownAnchorPos, independentTimeScale, [callback = std::move(callback)] {
        if (callback) callback();
    });
}

void TutorialCharacter::HideCharacter(std::function<void()> callback, bool independentTimeScale) {
    SlideTo(HiddenAnchorPos, independentTimeScale, [this, callback = std::move(callback)] {
        // Only on arrival, so that the character stays visible while it slides out. The callback
        // comes after this and finds the object inactive.
        Owner().SetActive(false);
        if (callback) callback();
    });
}

void TutorialCharacter::SlideTo(Vec2 position, bool independentTimeScale, std::function<void()> arrived) {
    // Without this, a hide that is still running could finish after a new show and switch the
    // character off.
    sliding_.Kill();
    sliding_ = Tween::AnchoredMove(this, position, ShowAnimationTime)
                   .Unscaled(independentTimeScale)
                   .OnComplete(this, std::move(arrived));
}

void SkeletonTutorialCharacter::Describe(Fields& fields) {
    TutorialCharacter::Describe(fields);
    fields("Skeleton", Skeleton);
}

void SkeletonTutorialCharacter::PlayAnimation(const TutorialCharacterAnimationModel& animationModel) {
    if (!Skeleton) return;
    // Binds the members by their order in the struct, so reordering them there would swap the two
    // animations here.
    const auto& [transition, looped] = animationModel;
    // With both names, the loop is queued behind the transition; with one, that one starts at
    // once. With neither, whatever is playing goes on.
    if (!transition.empty()) {
        Skeleton->SetAnimation(transition, false);
        if (!looped.empty()) Skeleton->AddAnimation(looped, true);
    } else if (!looped.empty()) {
        Skeleton->SetAnimation(looped, true);
    }
}

}  // namespace TalwickSdk
