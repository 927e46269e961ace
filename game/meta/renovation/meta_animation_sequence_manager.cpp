/*
 * Plays a scene as a chain: Next starts one segment and hands it a callback that calls Next again,
 * until the segments are used up and Finish ends the scene. The cursor nextSegment_ moves on as a
 * segment is taken, not when it ends. A non-empty currentSequenceId_ marks a scene as playing. The
 * locks that ExecuteSequence requests are released in Finish, so each path through Next has to
 * lead there.
 */
#include "game/meta/renovation/meta_animation_sequence_manager.h"

#include "game/factory/camera/main_camera.h"
#include "game/factory/helpers/helpers.h"
#include "game/meta/dialogs/panel_manager_instance.h"
#include "game/meta/narrator/narrator_dialog.h"
#include "game/meta/navigation/navigation_hud.h"
#include "game/meta/renovation/meta_emotes.h"
#include "game/meta/renovation/meta_scene.h"
#include "game/meta/renovation/meta_task_panel_button.h"
#include "game/meta/renovation/meta_tasks_manager.h"
#include "sdk/foundation/helpers/log_helper.h"

namespace {

constexpr float FramingSeconds = 0.4F;

/// The player may have zoomed in on a corner, and could not pan to where the scene plays.
void FrameTheHouse() {
    const Ref<MetaScene> house = MetaTasksManager::Instance()->ShownHouse();
    if (!house) return;
    const auto camera = MainCamera::Instance();
    camera->CenterOnPosition(house->GetTransform().Position(), FramingSeconds, 0, Ease::InOutSine);
    camera->SetZoomCamera(camera->MaxZoom, FramingSeconds, 0, Ease::InOutSine);
}

}  // namespace

void MetaAnimationSequenceManager::ExecuteSequence(const std::string& id, const MetaSequence& segments) {
    if (IsPlayingSequence()) {
        const std::string refusal =
            fmt::format("Tried to execute sequence '{}' but sequence '{}' it's already in execution.", id,
                        currentSequenceId_);
        return LogHelper::Log(StringExtension::Color(refusal, Color{1, 0, 0, 1}));
    }
    // Kept in a member, because the callbacks go on reading the segments after this call has
    // returned.
    currentSecuence_ = segments;
    nextSegment_ = 0;
    currentSequenceId_ = id;
    MetaTaskPanelButton::Instance()->Hide();
    MainCamera::Instance()->RequestLock();
    NavigationHud::Instance()->RequestLock();
    FrameTheHouse();
    // The id and the locks are already in place, so a listener that asks for another scene here is
    // refused.
    OnSequenceStarted.Raise(id);
    Next();
}

template <class Segment>
std::shared_ptr<Segment> MetaAnimationSequenceManager::Take() {
    if (nextSegment_ == currentSecuence_.size()) return nullptr;
    auto segment = std::dynamic_pointer_cast<Segment>(currentSecuence_[nextSegment_]);
    // The cursor moves only on a match, so Next can try one kind after another on the same
    // segment.
    if (segment) ++nextSegment_;
    return segment;
}

void MetaAnimationSequenceManager::Next() {
    // Before the end too, since a lesson may follow the scene.
    if (WaitForTheDialogs()) return;
    if (nextSegment_ == currentSecuence_.size()) return Finish();
    const std::function<void()> advance = Guarded([this] { Next(); });

    if (const auto character = Take<MetaAnimationSequenceSegmentCharacterModel>()) {
        // The callback is passed as the hide callback, with none for the showing, so the scene
        // goes on when the bubble has gone. If the character is not found it runs at once.
        MetaEmotesManager::Instance()->CharacterSpeaks(character->Character, character->Emote,
                                                       character->Animation, {}, advance);
    } else if (const auto lines = TakeConversation(); !lines.empty()) {
        // Without a final tap, the next segment begins as the last line is shown.
        NarratorDialog::Instance()->InitializeNarrators(lines, false, advance);
    } else if (const auto reveal = Take<MetaAnimationSequenceSegmentSceneModel>()) {
        const Ref<MetaScene> house = MetaTasksManager::Instance()->GetMetaScene();
        // The reveal has already been taken, so without a house it is skipped and the scene goes
        // on behind it.
        if (!house) return Next();
        house->RevealAssets(reveal->Id, advance, false);
    } else {
        // A segment of no known kind, or a null one. Without this step Next would meet it again
        // forever.
        ++nextSegment_;
        Next();
    }
}

bool MetaAnimationSequenceManager::WaitForTheDialogs() {
    const auto panels = PanelManagerInstance::Instance();
    // A scene without segments ends before it is asked for has returned.
    if (currentSecuence_.empty() || !panels || !panels->IsSomethingInFront()) return false;
    // Looked at every frame: a reward closes on a manager of its own, and its queue is free a frame later.
    if (!waitForDialogs_.IsRunning()) waitForDialogs_ = StartTask(GoOnWhenNothingIsInFront());
    return true;
}

Routine MetaAnimationSequenceManager::GoOnWhenNothingIsInFront() {
    // Waits at least one frame, since the caller has just found something in front.
    do {
        co_await NextFrame();
    } while (PanelManagerInstance::Instance()->IsSomethingInFront());
    // Cleared before Next, which may have to wait again: with a handle that still counts as
    // running, WaitForTheDialogs would start no new routine and the scene would stall.
    waitForDialogs_ = {};
    Next();
}

// Gathers neighbouring lines into one conversation, since InitializeNarrators replaces the one
// before. For two lines, a reveal and a line, the first call returns two and leaves the cursor on
// the reveal.
std::vector<NarratorConfig> MetaAnimationSequenceManager::TakeConversation() {
    std::vector<NarratorConfig> lines;
    while (const auto line = Take<MetaAnimationSequenceSegmentDialogModel>()) {
        lines.push_back({line->Narrator, line->Animation, line->Loc, line->Action, line->DontRequireTap});
    }
    return lines;
}

void MetaAnimationSequenceManager::Finish() {
    currentSecuence_.clear();
    // Emptied before the event, so that IsPlayingSequence is false by then and a listener may
    // start the next scene from it.
    const std::string id = std::exchange(currentSequenceId_, {});
    MetaTasksManager::Instance()->PlacePanelButton();
    MainCamera::Instance()->RequestUnlock();
    NavigationHud::Instance()->RequestUnlock();
    OnSequenceFinished.Raise(id);
}
