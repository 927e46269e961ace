// All the creatures of a box at a glance, for a player who skips. The cells are part of the reveal panel,
// and there must be as many as a box can hold creatures.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Engine {
class GridLayout;
class Image;
class Text;
}  // namespace Engine
namespace TalwickSdk {
class ProgressBar;
}
class PraloRevealEntryModel;

class RevealSummaryIconGridItem : public Component {
public:
    Ref<Image> RarityBackground;
    Ref<Text> Name;
    Ref<Image> Icon;
    /// They fade away as the cell appears.
    std::vector<Ref<Image>> WhiteMasks;

    void Describe(Fields& fields) override;

    bool Initialized() const { return initialized_; }
    virtual void Show(float duration, Ease ease);
    /// It must be initialized again before it shows.
    virtual void Hide();

protected:
    bool initialized_ = false;
};

class RevealSummaryPibbleIconGridItem : public RevealSummaryIconGridItem {
public:
    Ref<ProgressBar> CardsProgressBar;
    Ref<Text> ProgressBarLabel;
    Ref<GameObject> BackgroundMaxed;
    /// Beside the bar: the first for a new creature's bonus, the second for a known one's cards.
    Ref<Image> PralolIcon;
    Ref<Image> CardsIcon;
    /// Shown and hidden with its parent.
    Ref<Text> PulledAmountLabel;
    Ref<GameObject> IsNewTag;

    void Describe(Fields& fields) override;

    /// From now on the creature is no longer new.
    void InitializePibbleIcon(const std::string& pibbleId, const std::string& spriteKey, bool isNew,
                              int amount);
    void SetProgressionBar(bool isNew);

private:
    std::string pibbleId_;
};

class RevealSummaryAnimation : public Component {
public:
    Ref<GridLayout> Grid;
    Ease GridAppearEase = Ease::OutBack;
    float AppearDuration = 0;

    void Describe(Fields& fields) override;

    void InitializeAnimation(const PraloRevealEntryModel* entries);
    void RunAnimation();
    void ResetAnimation();
};
