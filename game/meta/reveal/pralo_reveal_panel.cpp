/*
 * Plays queued reward entries one at a time and closes the panel once the queue is empty. Populate
 * replaces the queue and calls Reveal, which takes the front entry, picks a box for it and passes
 * itself on as the callback, so the queue is worked through by re-entry and not by a loop. An
 * empty queue starts a task that completes only when the panel is on top.
 */
#include "game/meta/reveal/pralo_reveal_panel.h"

#include <map>

#include "engine/core/fields.h"
#include "game/meta/reveal/lootbox_reveal_animation.h"
#include "game/meta/reveal/reveal_entries.h"
#include "game/meta/top_hud/top_hud.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/presentation/panels/panel_game_object.h"
#include "sdk/presentation/panels/panels_events.h"
#include "sdk/presentation/panels/panels_manager.h"

namespace {

bool IsTopPanel(const GameObject& panel) {
    const auto* manager = panel.GetInParents<PanelsManager>();
    const PanelModel* top = manager != nullptr ? manager->GetActivePanel() : nullptr;
    return top != nullptr && top->PanelGO && &top->PanelGO->Owner() == &panel;
}

}  // namespace

void PraloRevealPanel::Describe(Fields& fields) {
    fields("MultiplePibblesBoxRevealAnimation", MultiplePibblesBoxRevealAnimation);
    fields("MultiplePibblesBoxRevealAnimation5", MultiplePibblesBoxRevealAnimation5);
    fields("MultiplePibblesBoxRevealAnimation6", MultiplePibblesBoxRevealAnimation6);
    fields("FreeBoxRevealAnimation", FreeBoxRevealAnimation);
    fields("BaseRevealAnimation", BaseRevealAnimation);
    fields.Operation("SkipButtonPressed", this, &PraloRevealPanel::SkipButtonPressed);
}

void PraloRevealPanel::Populate(const TransactionResultModel* completeTransactionResultModel,
                                const Replacements& localizationReplacement,
                                const Replacements& animationReplacement) {
    // Both leftovers of an earlier opening must go before the queue is replaced: a waiting close
    // would shut the panel on the new entries, and an old animation could still call back into
    // Reveal and take one of them.
    closing_.Stop();
    if (animation_) animation_->Abandon();

    if (completeTransactionResultModel != nullptr) {
        cachedPraloRevealEntries_ =
            MakeRevealEntries(*completeTransactionResultModel, localizationReplacement, animationReplacement);
    } else {
        LogHelper::LogWarning("Unable to populate Reveal Panel. Null transaction result model parameter");
        cachedPraloRevealEntries_.clear();
    }
    Reveal();
}

void PraloRevealPanel::SkipButtonPressed() {
    if (animation_) animation_->SkipButtonPressed();
}

Ref<LootboxRevealAnimation> PraloRevealPanel::AnimationFor(const PraloRevealEntryModel& entry) const {
    const std::map<std::string, Ref<LootboxRevealAnimation>> animationsByName = {
        {FreeBoxAnimationName, FreeBoxRevealAnimation},
        {MultiplePibblesBoxAnimationName, MultiplePibblesBoxRevealAnimation},
        {MultiplePibblesBoxAnimation5Name, MultiplePibblesBoxRevealAnimation5},
        {MultiplePibblesBoxAnimation6Name, MultiplePibblesBoxRevealAnimation6},
        {BaseAnimationName, BaseRevealAnimation},
    };
    // An unknown name, an unset box and a box that refuses the entry all end in the same fallback.
    const auto named = animationsByName.find(entry.AnimationName());
    if (named != animationsByName.end() && named->second && named->second->CanPlay(entry))
        return named->second;

    LogHelper::LogWarning("The reveal animation '" + entry.AnimationName() + "' cannot play this reward");
    // The last choice is not asked whether it can play the entry.
    return BaseRevealAnimation->CanPlay(entry) ? BaseRevealAnimation : MultiplePibblesBoxRevealAnimation;
}

void PraloRevealPanel::Reveal() {
    if (cachedPraloRevealEntries_.empty()) {
        animation_ = nullptr;
        closing_ = StartTask(CompleteOnceShown());
        return;
    }
    // The entry leaves the queue before its animation starts, because the callback re-enters
    // Reveal and must find the next one at the front.
    auto entry = std::move(cachedPraloRevealEntries_.front());
    cachedPraloRevealEntries_.pop_front();
    animation_ = AnimationFor(*entry);
    animation_->RunAniamtion(std::move(entry), Guarded([this] { Reveal(); }));
}

Routine PraloRevealPanel::CompleteOnceShown() {
    // Going back before the panel is on the stack would close nothing, and leave it open for good.
    while (!IsTopPanel(Owner())) co_await NextFrame();
    Complete();
}

void PraloRevealPanel::Complete() {
    // The callback is taken out of the member before it is called, so it runs once, and one that
    // it registers itself is kept for the next closing.
    if (const auto onComplete = std::exchange(onComplete_, {})) onComplete();
    OnRevealClosed.Raise();
    PanelsEvents::Back(PanelsManagerId);
    if (const auto hud = TopHud::Instance()) hud->EnableAllAutoUpdate();
}

std::optional<std::string> RevealPanelAnimationHelper::GetAnimationNameBySpriteName(
    const Asset<Sprite>& sprite) {
    // Any other icon gives no name, which leaves the choice of box to the caller.
    if (sprite.Key() == "icon_lootbox") return PraloRevealPanel::MultiplePibblesBoxAnimation5Name;
    if (sprite.Key() == "icon_lootbox_gold") return PraloRevealPanel::MultiplePibblesBoxAnimation6Name;
    return std::nullopt;
}
