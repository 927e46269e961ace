// The game's highlight stages. Each holds the camera still from its setup until it completes, is skipped or
// is hidden, whichever comes first.
#pragma once

#include <vector>

#include "game/meta/tutorials/tutorial_pointer.h"
#include "game/prelude.h"
#include "sdk/presentation/tutorials/tutorial_highlight.h"

class TutorialStageWithHighlightPralo : public TutorialStageWithHighlight {
public:
    void Setup(const TutorialStageModel& model, TutorialTrigger* trigger) override;
    void HandleStageCompletion() override;
    void HandleTutorialSkipped() override;

protected:
    void OnDisable() override;

private:
    /// Gives back the camera, and the interface its shield against taps on the world.
    void Release();

    bool holdsCamera_ = false;
};

/// Shows something without letting it be used: a tap on the area above it goes on.
class TutorialStageWithHighlightWithClickableArea : public TutorialStageWithHighlightPralo {
public:
    /// A child of the darkening.
    Ref<Transform> ClickableArea;

    void Describe(Fields& fields) override;
    void OnClick() { HandleStageCompletion(); }

protected:
    void HighlightItem(GameObject* item, bool translatePos) override;
};

/// Keeps a hand on the object lifted last, for as long as that is lifted.
class TutorialStageWithHighlightWithIndicator : public TutorialStageWithHighlightPralo {
public:
    /// A child of the darkening, inactive until there is something to point at.
    Ref<SkeletonAnimation> IndicatorSkeleton;
    IndicatorMode Mode = IndicatorMode::NORMAL;
    bool UseWorldToScreenConversion = false;
    Vec2 PointerOffset;

    void Describe(Fields& fields) override;

    /// Whether one is up with its hand out, which is then the one hand to follow.
    static bool IsAnyPointing();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void HighlightItem(GameObject* item, bool translatePos) override;
    void OnLateUpdate() override { PlacePointer(); }

private:
    void PlacePointer() const;

    static inline std::vector<Ref<TutorialStageWithHighlightWithIndicator>> enabled_;
};
