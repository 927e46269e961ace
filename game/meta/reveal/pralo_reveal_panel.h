// The panel through which every reward is shown. It owns the queue of entries of one opening, plays each
// on one of its boxes, and closes itself after the last. It lives as long as its panels manager.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/assets.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Engine {
struct Sprite;
}
namespace TalwickSdk {
class TransactionResultModel;
}
class LootboxRevealAnimation;
class PraloRevealEntryModel;

class PraloRevealPanel : public Component {
public:
    /// By currency key, item name or custom result key; "pibble" stands for the box of creatures.
    using Replacements = OrderedMap<std::string, std::string>;

    static constexpr const char* PanelName = "RevealPanel";
    static constexpr int PanelsManagerId = 2;

    static constexpr const char* FreeBoxAnimationName = "FreeBox";
    static constexpr const char* MultiplePibblesBoxAnimationName = "MultiplePibblesBox";
    static constexpr const char* MultiplePibblesBoxAnimation5Name = "MultiplePibblesBox5";
    static constexpr const char* MultiplePibblesBoxAnimation6Name = "MultiplePibblesBox6";
    static constexpr const char* BaseAnimationName = "Base";

    static inline Event<> OnRevealClosed;

    Ref<LootboxRevealAnimation> MultiplePibblesBoxRevealAnimation;
    Ref<LootboxRevealAnimation> MultiplePibblesBoxRevealAnimation5;
    Ref<LootboxRevealAnimation> MultiplePibblesBoxRevealAnimation6;
    Ref<LootboxRevealAnimation> FreeBoxRevealAnimation;
    Ref<LootboxRevealAnimation> BaseRevealAnimation;

    void Describe(Fields& fields) override;

    /// For the panel's pre-action. With no result, or nothing in it to show, the panel closes as soon as
    /// it has opened.
    void Populate(const TransactionResultModel* completeTransactionResultModel,
                  const Replacements& localizationReplacement = {},
                  const Replacements& animationReplacement = {});

    /// Runs once, when the panel next closes.
    void OnComplete(std::function<void()> onComplete) { onComplete_ = std::move(onComplete); }

    void SkipButtonPressed();

private:
    /// An entry that names no box that can play it gets the ordinary one of its kind.
    Ref<LootboxRevealAnimation> AnimationFor(const PraloRevealEntryModel& entry) const;
    void Reveal();
    Routine CompleteOnceShown();
    void Complete();

    std::function<void()> onComplete_;
    std::deque<std::shared_ptr<const PraloRevealEntryModel>> cachedPraloRevealEntries_;
    Ref<LootboxRevealAnimation> animation_;
    RoutineHandle closing_;
};

namespace RevealPanelAnimationHelper {

/// The box that looks like this icon, if there is one.
std::optional<std::string> GetAnimationNameBySpriteName(const Asset<Sprite>& sprite);

}  // namespace RevealPanelAnimationHelper
