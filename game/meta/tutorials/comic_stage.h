// A tutorial stage that fades in the pictures of a comic one by one. A tap shows the current picture at once;
// after the last, a tap completes the stage.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/ui/canvas.h"
#include "game/prelude.h"
#include "sdk/presentation/tutorials/tutorial_stage.h"

namespace Engine {
class CanvasGroup;
class Image;
}  // namespace Engine

struct ComicPanelConfiguration {
    /// Seconds from the end of its fade.
    float TriggerNextIn = 0;
    /// Transparent until its turn.
    Ref<Engine::Image> Image;

    void Describe(Fields& fields);
};

struct ComicPageConfiguration {
    /// Seconds before its first picture, and after its last.
    float PreDelay = 0;
    float PostDelay = 0;
    std::vector<ComicPanelConfiguration> Panels;

    void Describe(Fields& fields);
};

class PlayComicStage : public TutorialStage {
public:
    float PanelFadeDuration = 0;
    std::vector<ComicPageConfiguration> Pages;
    /// The hint that shows at the end.
    Ref<CanvasGroup> TapToSkip;

    void Describe(Fields& fields) override;
    void StageShown() override;

    /// Does nothing before the comic has started.
    void Tapped();

private:
    void NextPanel();
    void ShowPanel();
    void SkipPanel();
    void ShowTapHint();

    std::size_t currentPageIndex_ = 0;
    /// -1 before the first.
    int currentPanelIndex_ = -1;
    Sequence panelSequence_;
    bool tapToEnd_ = false;
};

/// Beside a picture's Image: the figures and captions below the object fade in with it.
class ComicPicture : public Component, public ICanvasModifier {
public:
    void Modify(CanvasState& state) const override;
};
