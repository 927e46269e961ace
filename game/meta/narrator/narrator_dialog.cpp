/*
 * Plays a queue of lines through bubbles that grow in and shrink out. InitializeNarrators fills
 * the queue, and Advance looks at the front line: it moves the bubble first if the line asks for
 * that, then ShowLine takes the line off, sets its text and either waits for a tap or advances at
 * once. Finish empties the queue and calls the callback, whether the lines ran out or a narrator
 * was not found.
 */
#include "game/meta/narrator/narrator_dialog.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/presentation/localization/localization.h"

namespace {

constexpr float BubbleSeconds = 0.3F;
constexpr float BackgroundSeconds = 0.1F;
/// A bubble that is smaller than this counts as hidden.
constexpr float ShownScale = 0.9F;
constexpr Color WhiteAlphaColor{1, 1, 1, 0};

}  // namespace

void NarratorUIModel::Describe(Fields& fields) {
    fields("ID", ID);
    fields("NarratorTransform", NarratorTransform);
    fields("DialogLabel", DialogLabel);
}

void NarratorDialog::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("NarratorUIModels", NarratorUIModels);
    fields("Background", Background);
    fields("ContinueButton", ContinueButton);
    fields("TapToContinueLabel", TapToContinueLabel);
    fields.Operation("Next", this, &NarratorDialog::Next);
}

void NarratorDialog::InitializeNarrators(const std::vector<NarratorConfig>& configs,
                                         bool requiresClickToFinish, std::function<void()> callback) {
    configs_.clear();
    // The queue is emptied before this, because completing the old motion can run its handler,
    // which shows the front line if there is one.
    bubbleMotion_.Complete();
    configs_.assign(configs.begin(), configs.end());
    requiresClickToFinish_ = requiresClickToFinish;
    callback_ = std::move(callback);
    Advance();
}

void NarratorDialog::Next() {
    // The button's active state doubles as the waiting flag, so a call during a bubble's motion
    // does nothing.
    if (ContinueButton->ActiveSelf()) Advance();
}

void NarratorDialog::Advance() {
    SetWaitingForTap(false);
    if (configs_.empty()) return Finish();

    const NarratorConfig& line = configs_.front();
    const NarratorUIModel* narrator = FindNarrator(line.NarratorName);
    if (narrator == nullptr) {
        LogHelper::LogError("Fail trying to get the narrator");
        // The remaining lines are dropped, but the callback still runs, so the caller is not left
        // waiting.
        return Finish();
    }
    if (narrator->DialogLabel) narrator->DialogLabel->SetText("");

    if (line.Action == NarratorAction::EXIT) {
        Exit(*narrator);
    } else if (line.Action == NarratorAction::ENTER &&
               narrator->NarratorTransform->LocalScale().x < ShownScale) {
        Enter(*narrator);
    } else {
        // An ENTER whose bubble already stands at 0.9 of its size or more also comes here and
        // speaks without a second entrance.
        return ShowLine(*narrator);
    }
    // The captured pointer leads into NarratorUIModels, not into the queue, so that list must not
    // change while the motion runs.
    bubbleMotion_.OnComplete(this, [this, narrator] {
        if (!configs_.empty()) ShowLine(*narrator);
    });
}

const NarratorUIModel* NarratorDialog::FindNarrator(const std::string& name) const {
    if (name.empty()) return nullptr;
    const auto narrator = std::ranges::find(NarratorUIModels, name, &NarratorUIModel::ID);
    if (narrator != NarratorUIModels.end()) return &*narrator;
    LogHelper::LogWarning("Narrator UI model 'nextNarratorName' NOT found");
    return nullptr;
}

void NarratorDialog::Enter(const NarratorUIModel& narrator) {
    // The fade of an exit just before would take the background away again.
    backgroundFade_.Kill();
    Background->SetColor(WhiteAlphaColor);
    backgroundFade_ = Tween::Fade(Background, 1, BackgroundSeconds);
    bubbleMotion_ = Tween::Scale(narrator.NarratorTransform, 1, BubbleSeconds).Eased(Ease::OutBack);
}

void NarratorDialog::Exit(const NarratorUIModel& narrator) {
    backgroundFade_.Kill();
    // Begins at 0.3 s, when the bubble is gone, and ends at 0.4 s. The next line can start in
    // between, which is why Enter kills this fade.
    backgroundFade_ = Tween::Fade(Background, 0, BackgroundSeconds).Delay(BubbleSeconds);
    bubbleMotion_ = Tween::Scale(narrator.NarratorTransform, 0, BubbleSeconds).Eased(Ease::InBack);
}

void NarratorDialog::ShowLine(const NarratorUIModel& narrator) {
    // Moved out before the pop, which destroys the front element.
    const NarratorConfig line = std::move(configs_.front());
    configs_.pop_front();
    if (narrator.DialogLabel && !line.LocalizationKey.empty()) {
        narrator.DialogLabel->SetText(Localization::Get(line.LocalizationKey));
    }
    const bool waits = configs_.empty() ? requiresClickToFinish_ : !configs_.front().DontRequireTap;
    if (waits) return SetWaitingForTap(true);
    Advance();
}

void NarratorDialog::SetWaitingForTap(bool waiting) const {
    ContinueButton->SetActive(waiting);
    TapToContinueLabel->SetActive(waiting);
}

void NarratorDialog::Finish() {
    configs_.clear();
    // Taken first: it may begin the next conversation.
    if (const auto callback = std::exchange(callback_, {})) callback();
}
