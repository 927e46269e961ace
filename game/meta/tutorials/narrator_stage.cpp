#include "game/meta/tutorials/narrator_stage.h"

#include "engine/core/fields.h"
#include "engine/ui/image.h"
#include "game/factory/helpers/behaviour_extension.h"
#include "game/meta/dialogs/panel_manager_instance.h"
#include "game/meta/narrator/narrator_dialog.h"
#include "game/meta/renovation/meta_animation_sequence_manager.h"
#include "game/meta/reveal/reveal_queue.h"

void TutorialStageWithNarrators::Describe(Fields& fields) {
    TutorialStage::Describe(fields);
    fields("DelayToShowNarrators", DelayToShowNarrators);
    fields("UseFrameDelay", UseFrameDelay);
    fields("Configs", Configs);
    fields("RequiresClickToFinish", RequiresClickToFinish);
    fields("CompleteOnShow", CompleteOnShow);
    fields("TakeTouchesOnceSpoken", TakeTouchesOnceSpoken);
}

void TutorialStageWithNarrators::StageShown() {
    // The panel is kept for the next time its stage runs, and lets touches through again until the line.
    if (Image* image = Owner().Get<Image>(); image != nullptr && TakeTouchesOnceSpoken)
        image->RaycastTarget = false;
    StartRoutine(ShowNarrators());
}

Routine TutorialStageWithNarrators::ShowNarrators() {
    co_await Seconds(DelayToShowNarrators);
    // The narrator holds one conversation, and whoever it drops would wait for ever. Nor does a line come
    // over a reward that the player claimed while it was on its way, or over a dialog they opened meanwhile:
    // it waits until they have closed it, and the lesson that follows the line waits with it.
    const auto sequences = MetaAnimationSequenceManager::Instance();
    const auto reveals = RevealQueue::Instance();
    const auto panels = PanelManagerInstance::Instance();
    while ((sequences && sequences->IsPlayingSequence()) || (reveals && reveals->IsBusy()) ||
           (panels && panels->IsSomethingInFront()))
        co_await NextFrame();

    if (Image* image = Owner().Get<Image>(); image != nullptr && TakeTouchesOnceSpoken)
        image->RaycastTarget = true;
    NarratorDialog::Instance()->InitializeNarrators(Configs, RequiresClickToFinish,
                                                    Guarded([this] { NarratorsFinished(); }));
    if (CompleteOnShow) HandleStageCompletion();
}

void TutorialStageWithNarrators::NarratorsFinished() {
    if (CompleteOnShow) return;
    BehaviourExtension::DelayedCallInFrames(this, [this] { HandleStageCompletion(); }, UseFrameDelay ? 1 : 0);
}
