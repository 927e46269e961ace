/*
 * Shows emote bubbles over the characters of the house and plays their small gestures. A bubble
 * comes from a pool, unfolds in Show, follows its character, folds up in Hide after a fixed time,
 * and in Recycle returns to the pool and runs the hide callback. Scripted scenes wait for that
 * callback, so it also has to run when no bubble can be shown. The gesture handler works apart
 * from the bubbles and keeps still while a scene plays.
 */
#include "game/meta/renovation/meta_emotes.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "game/factory/camera/main_camera.h"
#include "game/factory/pools/pools.h"
#include "game/meta/renovation/meta_animation_sequence_manager.h"
#include "game/meta/renovation/meta_scene.h"
#include "sdk/presentation/sprites/sprite_manager.h"

namespace {

constexpr float EmoteSeconds = 2;
constexpr float FoldedRotation = 90;

// Null without a house as well as for an unknown character; callers have to check.
SkeletonAnimation* FindCharacter(const std::string& characterID) {
    const auto house = MetaScene::Instance();
    return house ? house->TryGetPibbleSkeleton(characterID) : nullptr;
}

}  // namespace

void MetaEmotesManager::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Offset", Offset);
}

void MetaEmotesManager::ShowEmote(const std::string& characterID, Emote emote,
                                  const std::function<void()>& shownCallback,
                                  const std::function<void()>& hideCallback) const {
    const SkeletonAnimation* character = FindCharacter(characterID);
    GameObject* object =
        character != nullptr ? PoolUI::Pool()->GetObjectForType("EmoteBubble", &Owner()) : nullptr;
    if (auto* bubble = object != nullptr ? object->Get<MetaEmoteBubble>() : nullptr) {
        object->SetActive(true);
        bubble->Show(emote, &character->GetTransform(), Offset, EmoteSeconds, shownCallback, hideCallback);
    } else if (hideCallback) {
        // No character or no bubble: the shown callback is left out, but a scene that waits for
        // the hiding must still go on.
        hideCallback();
    }
}

void MetaEmotesManager::TryRunCharacterAnimation(const std::string& characterID,
                                                 const std::string& animationName) {
    SkeletonAnimation* character = FindCharacter(characterID);
    if (character == nullptr || animationName.empty()) return;
    character->SetAnimation(animationName, true);
    // Queued behind the animation, so that the character comes back to rest without anyone having
    // to stop it.
    character->AddAnimation("idle", true);
}

void MetaEmotesManager::CharacterSpeaks(const std::string& characterID, Emote emote,
                                        const std::string& animationName,
                                        const std::function<void()>& shownCallback,
                                        const std::function<void()>& hideCallback) const {
    // The two are independent: with an empty animation name the emote still shows, and without a
    // free bubble the animation still plays.
    TryRunCharacterAnimation(characterID, animationName);
    ShowEmote(characterID, emote, shownCallback, hideCallback);
}

void MetaEmoteBubble::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Content", Content);
    fields("EmoteIcon", EmoteIcon);
    fields("ContentTransform", ContentTransform);
}

void MetaEmoteBubble::Show(Emote emote, Transform* targetPosition, Vec2 offset, float duration,
                           const std::function<void()>& shownCallback, std::function<void()> hideCallback) {
    // A bubble may be shown again while an earlier timer or tween is alive. A leftover
    // pendingHide_ would close the new emote too soon.
    StopMoving();
    shown_ = true;
    targetPosition_ = targetPosition;
    offset_ = offset;
    hideCallback_ = std::move(hideCallback);

    // The tweens below name only where they end, so the bubble has to be put into its folded pose
    // first.
    Fold();
    SpriteManager::ShowMapped(EmoteIcon, std::string(EnumName(emote)));
    Content->SetActive(true);
    EmoteIcon->Owner().SetActive(true);
    // The content grows for 0.3 seconds and then the icon for 0.25, so the bubble is open after
    // 0.55. The turn runs alongside, from 0.1 to 0.35, which is why it is a tween of its own and
    // not part of the sequence.
    scaling_ = Sequence(this);
    scaling_.Append(Tween::Scale(ContentTransform, 1, 0.3F).Eased(Ease::Linear))
        .Append(Tween::Scale(EmoteIcon, 1, 0.25F).Eased(Ease::OutBack));
    turning_ = Tween::Rotate(ContentTransform, 0, 0.25F).Delay(0.1F).Eased(Ease::OutBack);

    // Counted from the start of the unfolding: of 2 seconds, about 1.45 are left with the bubble
    // fully open. Folding takes another 0.25, so the hide callback comes about 2.25 seconds after
    // Show.
    pendingHide_ = CallAfter(Seconds(duration), &MetaEmoteBubble::Hide);
    // Runs as the unfolding starts, not when it is done.
    if (shownCallback) shownCallback();
}

void MetaEmoteBubble::Hide() {
    // Going back to the pool disables the bubble, and that must not hide its next use.
    if (!std::exchange(shown_, false)) return;
    StopMoving();
    // From here the bubble stays at its last place on the screen while it folds, and no longer
    // needs the character.
    targetPosition_ = nullptr;
    scaling_ = Sequence(this);
    scaling_.Append(Tween::Scale(EmoteIcon, 0, 0.1F).Eased(Ease::Linear))
        .Append(Tween::Scale(ContentTransform, 0, 0.15F).Eased(Ease::Linear))
        .OnComplete(this, &MetaEmoteBubble::Recycle);
}

void MetaEmoteBubble::OnLateUpdate() {
    if (!targetPosition_) return;
    // The offset is added in the world, before the projection, so its length on the screen changes
    // with the camera's zoom.
    GetTransform().SetPosition(
        MainCamera::Instance()->Camera->WorldToScreen(targetPosition_->Position() + offset_));
}

void MetaEmoteBubble::StopMoving() {
    pendingHide_.Stop();
    scaling_.Kill();
    // The turn is not part of the sequence, so killing scaling_ alone would leave it running.
    turning_.Kill();
}

void MetaEmoteBubble::Fold() const {
    ContentTransform->SetLocalScale(0);
    ContentTransform->SetLocalRotation(FoldedRotation);
    EmoteIcon->GetTransform().SetLocalScale(0);
}

void MetaEmoteBubble::Recycle() {
    Content->SetActive(false);
    EmoteIcon->Owner().SetActive(false);
    Fold();
    // Taken first: it may show this very bubble again.
    const auto hidden = std::exchange(hideCallback_, {});
    // The bubble goes back before the callback runs, so a callback that shows the next emote can
    // already be given this one.
    PoolUI::Pool()->PoolObject(&Owner());
    if (hidden) hidden();
}

void MetaCharacterAnimationHandler::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("SkeletonAnimation", SkeletonAnimation);
    fields("AnimationGestureFrecuency", AnimationGestureFrecuency);
}

void MetaCharacterAnimationHandler::OnUpdate() {
    if (Time::Now() <= nextAnimationGestureTime_) return;
    // Scheduled before the check below, so a gesture that falls due during a scene is dropped and
    // does not burst out the moment the scene ends.
    ScheduleGesture();
    if (MetaAnimationSequenceManager::Instance()->IsPlayingSequence()) return;
    SkeletonAnimation->SetAnimation("cheer_1", false);
    SkeletonAnimation->AddAnimation("idle", true);
}

void MetaCharacterAnimationHandler::ScheduleGesture() {
    // With a frequency of (5, 10), a gesture due at 100 seconds puts the next one between 105 and
    // 110; x is the shortest wait and y the longest.
    nextAnimationGestureTime_ =
        Time::Now() + Random::Float(AnimationGestureFrecuency.x, AnimationGestureFrecuency.y);
}
