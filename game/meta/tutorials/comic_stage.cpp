/*
 * Plays Pages picture by picture: NextPanel moves the two indices on, ShowPanel starts a tween
 * sequence for the picture they name, and the completion of that sequence calls NextPanel again. A
 * tap cuts the running sequence short or, once the hint is due, completes the stage. Since both
 * paths advance the same indices, a sequence has to be killed before the other path moves on.
 */
#include "game/meta/tutorials/comic_stage.h"

#include "engine/core/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace {
constexpr float HintFadeSeconds = 0.4F;
}

void ComicPanelConfiguration::Describe(Fields& fields) {
    fields("TriggerNextIn", TriggerNextIn);
    fields("Image", Image);
}

void ComicPageConfiguration::Describe(Fields& fields) {
    fields("PreDelay", PreDelay);
    fields("PostDelay", PostDelay);
    fields("Panels", Panels);
}

void PlayComicStage::Describe(Fields& fields) {
    TutorialStage::Describe(fields);
    fields("PanelFadeDuration", PanelFadeDuration);
    fields("Pages", Pages);
    fields("TapToSkip", TapToSkip);
    fields.Operation("Tapped", this, &PlayComicStage::Tapped);
}

void PlayComicStage::StageShown() {
    panelSequence_.Kill();
    currentPageIndex_ = 0;
    // NextPanel increments before it looks, so -1 makes it start at picture 0.
    currentPanelIndex_ = -1;
    tapToEnd_ = false;
    NextPanel();
}

void PlayComicStage::Tapped() {
    // Checked first, because the page index is past the end by then and SkipPanel would read
    // beyond Pages.
    if (tapToEnd_) return HandleStageCompletion();
    if (currentPanelIndex_ >= 0) SkipPanel();
}

void PlayComicStage::NextPanel() {
    TapToSkip->SetAlpha(0);
    ++currentPanelIndex_;
    // A loop, so that pages without panels are passed over too. With pages of 2, 0 and 1 panels,
    // index 2 on page 0 becomes page 1, index 0, and as 0 >= 0, page 2, index 0.
    while (currentPageIndex_ < Pages.size() &&
           currentPanelIndex_ >= std::ssize(Pages[currentPageIndex_].Panels)) {
        ++currentPageIndex_;
        currentPanelIndex_ = 0;
    }
    if (currentPageIndex_ < Pages.size()) {
        ShowPanel();
    } else {
        ShowTapHint();
    }
}

void PlayComicStage::ShowPanel() {
    const ComicPageConfiguration& page = Pages[currentPageIndex_];
    const ComicPanelConfiguration& panel = page.Panels[currentPanelIndex_];
    panelSequence_ = Sequence(this);
    if (&panel == &page.Panels.front()) panelSequence_.AppendInterval(page.PreDelay);
    panelSequence_.Append(Tween::Fade(panel.Image, 1, PanelFadeDuration)).AppendInterval(panel.TriggerNextIn);
    // The picture of a one-picture page is both front and back and gets both delays.
    if (&panel == &page.Panels.back()) panelSequence_.AppendInterval(page.PostDelay);
    panelSequence_.OnComplete(this, &PlayComicStage::NextPanel);
}

void PlayComicStage::SkipPanel() {
    // Without the kill the old sequence would still complete and advance a second time.
    panelSequence_.Kill();
    Pages[currentPageIndex_].Panels[currentPanelIndex_].Image->SetColor({1, 1, 1, 1});
    NextPanel();
}

void PlayComicStage::ShowTapHint() {
    tapToEnd_ = true;
    Tween::Fade(TapToSkip, 1, HintFadeSeconds).Eased(Ease::InQuart);
}

void ComicPicture::Modify(CanvasState& state) const {
    // Multiplies, so an alpha of 0.5 from above and 0.5 here give 0.25.
    if (const auto* image = Owner().Get<Image>()) state.Alpha *= image->Alpha();
}
