// The modules of a reveal panel: one makes a grid item per entry, and two, later in the chain, show them.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "sdk/presentation/reveal/sequential_modules.h"

namespace Engine {
class Button;
class GridLayout;
}  // namespace Engine

namespace TalwickSdk {

class BaseRevealGridItem;
class RevealPanel;

using RevealGridItems = std::vector<Ref<BaseRevealGridItem>>;

/// An item is made once per id and serves every later run.
class CacheGridItemsToReveal : public BaseSequentialModularBehavior {
public:
    /// Kept inactive; items wait here.
    Ref<GameObject> DefaultContainer;
    std::string TemplateAssetKey;
    Ref<TalwickSdk::RevealPanel> RevealPanel;

    void Describe(Fields& fields) override;
    bool Initialize() override;

    /// Those of this run, in the order of the entries.
    const RevealGridItems& GetRevealGridItems() const { return gridItemsToUse_; }

protected:
    void Begin() override;
    void Execution() override { EndExecution(); }
    void End() override {}

private:
    BaseRevealGridItem* ItemFor(const std::string& id);

    OrderedMap<std::string, Ref<BaseRevealGridItem>> allRevealGridItemsCache_;
    RevealGridItems gridItemsToUse_;
};

/// Pops each item in and out in one spot, and waits for the continue button in between.
class ShowGridItemsOneByOneByScaling : public BaseSequentialModularBehavior {
public:
    Ref<GameObject> SingleGridItemContainer;
    /// Seconds for each way.
    float AnimationSpeed = 0.6F;
    Ease InEaseAnimation = Ease::Linear;
    Ease OutEaseAnimation = Ease::Linear;
    Ref<Button> SkipButton;
    Ref<Button> ContinueButton;
    Ref<TalwickSdk::CacheGridItemsToReveal> CacheGridItemsToReveal;

    void Describe(Fields& fields) override;
    bool Initialize() override;

    void OnShowNextClick();
    void OnSkipClick() { sequence_.Complete(); }

protected:
    void Begin() override;
    void Execution() override;
    void End() override { ShowButtons(false); }

private:
    void ShowButtons(bool shown);

    RevealGridItems gridItemsQueue_;
    Sequence sequence_;
};

/// Puts every item into a grid and pops them in, one after another.
class ShowGridItemsSummary : public BaseSequentialModularBehavior {
public:
    Ref<GridLayout> SummaryGridLayoutGroup;
    Ref<Button> SkipButton;
    float SingleItemScaleAnimationTime = 0.3F;
    /// Per item, and all of it before the first one.
    float AnimationDelayBetweenItems = 0.02F;
    Ease SingleItemEaseAnimation = Ease::Linear;
    Ref<TalwickSdk::CacheGridItemsToReveal> CacheGridItemsToReveal;

    void Describe(Fields& fields) override;
    bool Initialize() override;

    void OnSkipClick() { sequence_.Complete(); }

protected:
    void Begin() override;
    void Execution() override;
    void End() override;

private:
    RevealGridItems gridItems_;
    Sequence sequence_;
};

}  // namespace TalwickSdk
