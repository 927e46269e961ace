/*
 * Setup starts a delayed routine that enables the darkening image and announces the stage. Each
 * enabled TutorialHighlightItem with matching names answers by sending its own object back through
 * the events, and HighlightItem records the object's place before moving it under the image. The
 * records stay in highlightedObjects_ until EndHighlight puts the objects back, which completion,
 * a skip, disabling, a hidden panel and a new Setup all lead to.
 */
#include "sdk/presentation/tutorials/tutorial_highlight.h"

#include <ranges>

#include "engine/core/fields.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "sdk/presentation/panels/panel_game_object.h"
#include "sdk/presentation/tutorials/tutorials_events.h"

namespace TalwickSdk {

namespace {

// An object whose old parent was destroyed would have gone with it had it not been lifted, so it
// is destroyed here instead of being left at the root. One that never had a parent has HadParent
// false and does go back to the root.
void PutBack(const HighlightedItem& lifted) {
    GameObject* item = lifted.Item;
    if (item == nullptr) return;
    if (lifted.HadParent && !lifted.Parent) return item->Destroy();
    item->SetParent(lifted.Parent);
    // The index and the local values are relative to the parent, so they are set only after
    // SetParent.
    item->SetSiblingIndex(lifted.SiblingIndex);
    item->GetTransform().SetLocalScale(lifted.Scale);
    if (lifted.TranslatePosition) item->GetTransform().SetLocalPosition(lifted.LocalPosition);
}

}  // namespace

void TutorialStageWithHighlight::Describe(Fields& fields) {
    TutorialStage::Describe(fields);
    fields("Parent", Parent);
    fields("HighlightDelay", HighlightDelay);
}

void TutorialStageWithHighlight::OnEnable() {
    TutorialStage::OnEnable();
    WhileEnabled(TutorialsEvents::OnHighlightItem, &TutorialStageWithHighlight::HighlightItem);
    // Just ahead of the panel's deactivation, which would end the routines of the lifted objects.
    if (auto* panel = Owner().Get<PanelGameObject>()) {
        WhileEnabled(panel->OnPanelFullyHidden, &TutorialStageWithHighlight::EndHighlight);
    }
}

void TutorialStageWithHighlight::OnDisable() {
    EndHighlight();
}

void TutorialStageWithHighlight::Setup(const TutorialStageModel& model, TutorialTrigger* trigger) {
    TutorialStage::Setup(model, trigger);
    // Clears what an earlier showing left and turns the darkening off, so that it stays hidden
    // during the new delay.
    EndHighlight();
    highlighting_ = StartRoutine(Highlight());
}

Routine TutorialStageWithHighlight::Highlight() {
    co_await RealSeconds(HighlightDelay);
    if (Parent) Parent->SetEnabled(true);
    // model_ can be read without a check because Setup fills it before it starts this routine.
    TutorialsEvents::HighlightTutorialShown(TutorialId, model_->Name);
}

void TutorialStageWithHighlight::HighlightItem(GameObject* item, bool translatePos) {
    if (item == nullptr || !Parent) return;
    Transform& transform = item->GetTransform();
    // The record is taken before the move, while the object still reports its old place. An object
    // lifted twice gets two records, and undoing them in reverse ends at the first, which holds
    // its real origin.
    highlightedObjects_.push_back({.Item = item,
                                   .Parent = item->Parent(),
                                   .HadParent = item->Parent() != nullptr,
                                   .SiblingIndex = item->SiblingIndex(),
                                   .TranslatePosition = translatePos,
                                   .LocalPosition = transform.LocalPosition(),
                                   .Scale = transform.LocalScale()});

    // A world object goes on being drawn through the camera, and one on a canvas is in screen pixels already.
    const bool translate = translatePos && item->GetRect() != nullptr && Canvas::Of(*item) == nullptr;
    // Whether to translate is decided before this line, since afterwards the canvas lookup would
    // start from the new parent.
    item->SetParent(&Parent->Owner());
    item->SetAsLastSibling();
    if (translate) transform.SetPosition(Camera::MainView().Apply(transform.Position()));
}

void TutorialStageWithHighlight::HandleStageCompletion() {
    TutorialStage::HandleStageCompletion();
    EndHighlight();
}

void TutorialStageWithHighlight::HandleTutorialSkipped() {
    TutorialStage::HandleTutorialSkipped();
    EndHighlight();
}

void TutorialStageWithHighlight::EndHighlight() {
    // Without this, a delay still running could turn the darkening on after the highlight has
    // ended.
    highlighting_.Stop();
    // Last lifted first: each sibling index was taken with the earlier ones already gone.
    const auto lifted = std::exchange(highlightedObjects_, {});
    // Say A and B are children 0 and 1. A is lifted with index 0, then B, now first, also with 0.
    // In reverse B returns to 0, then A to 0, which pushes B to 1. The member list is already
    // empty here, so a further EndHighlight puts nothing back twice.
    for (const HighlightedItem& item : std::views::reverse(lifted)) PutBack(item);
    if (Parent) Parent->SetEnabled(false);
}

void TutorialHighlightItem::Describe(Fields& fields) {
    fields("TutorialId", TutorialId);
    fields("StageName", StageName);
    fields("TranslatePosition", TranslatePosition);
}

void TutorialHighlightItem::OnEnable() {
    // The object has to be enabled when the announcement is made; one enabled later is not lifted
    // for that showing.
    WhileEnabled(TutorialsEvents::OnHighlightTutorialShown, &TutorialHighlightItem::HighlightTutorialShown);
}

void TutorialHighlightItem::HighlightTutorialShown(const std::string& tutorialId,
                                                   const std::string& stageName) {
    if (tutorialId == TutorialId && stageName == StageName)
        TutorialsEvents::HighlightItem(&Owner(), TranslatePosition);
}

}  // namespace TalwickSdk
