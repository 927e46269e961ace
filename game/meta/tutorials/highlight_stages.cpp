/*
 * Holds a camera lock for the time of a highlight stage and builds two variants on that, one with
 * a tap area and one with a pointing hand. Setup takes the lock; completion, skipping and
 * disabling all end in Release, which holdsCamera_ limits to one effect per lock. The variants
 * extend HighlightItem: the base lifts the object first, then their own child is moved to the
 * front. Indicator stages also enter themselves in the static enabled_ list, which IsAnyPointing
 * searches.
 */
#include "game/meta/tutorials/highlight_stages.h"

#include <algorithm>
#include <utility>

#include "engine/animation/skeleton_animation.h"
#include "engine/core/fields.h"
#include "engine/scene/transform.h"
#include "game/factory/camera/main_camera.h"
#include "game/factory/camera/scene_raycaster.h"

void TutorialStageWithHighlightPralo::Setup(const TutorialStageModel& model, TutorialTrigger* trigger) {
    TutorialStageWithHighlight::Setup(model, trigger);
    // The exchange returns the old value, so a second Setup before a release requests no second
    // lock, and requests and unlocks stay paired.
    if (!std::exchange(holdsCamera_, true)) MainCamera::Instance()->RequestLock();
}

void TutorialStageWithHighlightPralo::HandleStageCompletion() {
    TutorialStageWithHighlight::HandleStageCompletion();
    Release();
}

void TutorialStageWithHighlightPralo::HandleTutorialSkipped() {
    TutorialStageWithHighlight::HandleTutorialSkipped();
    Release();
}

void TutorialStageWithHighlightPralo::OnDisable() {
    TutorialStageWithHighlight::OnDisable();
    Release();
}

void TutorialStageWithHighlightPralo::Release() {
    // A stage that completes and is then disabled comes here twice: the first call finds true and
    // unlocks, the second finds false and leaves. Without this the second could undo a lock that
    // another stage holds.
    if (!std::exchange(holdsCamera_, false)) return;
    // Either may have gone first when the scene ends.
    if (const auto camera = MainCamera::Instance()) camera->RequestUnlock();
    // Set whether or not a highlighted machine had turned it off.
    if (const auto raycaster = SceneRaycaster::Instance()) raycaster->UICheckEnabled = true;
}

void TutorialStageWithHighlightWithClickableArea::Describe(Fields& fields) {
    TutorialStageWithHighlightPralo::Describe(fields);
    fields("ClickableArea", ClickableArea);
    fields.Operation("OnClick", this, &TutorialStageWithHighlightWithClickableArea::OnClick);
}

void TutorialStageWithHighlightWithClickableArea::HighlightItem(GameObject* item, bool translatePos) {
    TutorialStageWithHighlightPralo::HighlightItem(item, translatePos);
    ClickableArea->Owner().SetAsLastSibling();
    ClickableArea->Owner().SetActive(true);
}

void TutorialStageWithHighlightWithIndicator::Describe(Fields& fields) {
    TutorialStageWithHighlightPralo::Describe(fields);
    fields("IndicatorSkeleton", IndicatorSkeleton);
    fields("Mode", Mode);
    fields("UseWorldToScreenConversion", UseWorldToScreenConversion);
    fields("PointerOffset", PointerOffset);
}

bool TutorialStageWithHighlightWithIndicator::IsAnyPointing() {
    // Emptied references have to go first, since the search below follows the rest without asking.
    std::erase_if(enabled_, [](const Ref<TutorialStageWithHighlightWithIndicator>& stage) { return !stage; });
    return std::ranges::any_of(enabled_, [](const Ref<TutorialStageWithHighlightWithIndicator>& stage) {
        // The hand's own flag, which PlacePointer sets, is not enough: a hidden parent hides it
        // too.
        return stage->IndicatorSkeleton && stage->IndicatorSkeleton->Owner().ActiveInHierarchy();
    });
}

void TutorialStageWithHighlightWithIndicator::OnEnable() {
    TutorialStageWithHighlightPralo::OnEnable();
    enabled_.emplace_back(this);
}

void TutorialStageWithHighlightWithIndicator::OnDisable() {
    TutorialStageWithHighlightPralo::OnDisable();
    std::erase_if(enabled_, [this](const Ref<TutorialStageWithHighlightWithIndicator>& stage) {
        return !stage || stage.Get() == this;
    });
}

void TutorialStageWithHighlightWithIndicator::HighlightItem(GameObject* item, bool translatePos) {
    TutorialStageWithHighlightPralo::HighlightItem(item, translatePos);
    // Placing also activates the hand if there is an object, so this comes before the animation
    // starts.
    PlacePointer();
    IndicatorSkeleton->Owner().SetAsLastSibling();
    TutorialPointer::Play(*IndicatorSkeleton, Mode);
}

void TutorialStageWithHighlightWithIndicator::PlacePointer() const {
    // With objects A and B lifted in that order the hand is on B. It is hidden when the list is
    // empty or B's reference is. As this runs again at every late update, the hand follows an
    // object that moves.
    const GameObject* item = highlightedObjects_.empty() ? nullptr : highlightedObjects_.back().Item.Get();
    GameObject& pointer = IndicatorSkeleton->Owner();
    pointer.SetActive(item != nullptr);
    if (item != nullptr) TutorialPointer::PlaceAt(pointer, *item, UseWorldToScreenConversion, PointerOffset);
}
