/*
 * Fills the cells of a grid with the creatures of one reveal entry and makes them appear together.
 * InitializeAnimation resets the cells, fills as many as the entry needs and sizes the grid;
 * RunAnimation comes after it and shows the filled ones. The two are linked by the cell's
 * initialized flag, which filling sets and Hide clears.
 */
#include "game/meta/reveal/reveal_summary.h"

#include <fmt/format.h>

#include "engine/animation/tween.h"
#include "engine/core/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/layouts.h"
#include "engine/ui/text.h"
#include "game/factory/extensions/model_extensions.h"
#include "game/factory/player/pralo_player_manager.h"
#include "game/meta/reveal/pibble_cards.h"
#include "game/meta/reveal/reveal_entries.h"
#include "sdk/presentation/sprites/sprite_manager.h"
#include "sdk/presentation/widgets/progress_bar.h"

namespace {

// The fewer the cells, the larger they are drawn: one at 1.6, two at 1.4, and three or more, or
// none, at 1.
float GridScaleFor(int cells) {
    if (cells == 1) return 1.6F;
    return cells == 2 ? 1.4F : 1;
}

}  // namespace

void RevealSummaryIconGridItem::Describe(Fields& fields) {
    fields("RarityBackground", RarityBackground);
    fields("Name", Name);
    fields("Icon", Icon);
    fields("WhiteMasks", WhiteMasks);
}

void RevealSummaryIconGridItem::Show(float duration, Ease ease) {
    Owner().SetActive(true);
    // Grows from the zero scale that Hide left behind.
    Tween::Scale(this, 1, duration).Eased(ease);
    for (const auto& mask : WhiteMasks) Tween::Fade(mask, 0, duration);
}

void RevealSummaryIconGridItem::Hide() {
    initialized_ = false;
    Owner().SetActive(false);
    // Running tweens are killed before the scale is set, or one of them could write over it on its
    // next step.
    Tween::KillAll(&Owner());
    GetTransform().SetLocalScale(0);
    for (const auto& mask : WhiteMasks) {
        Tween::KillAll(mask.Get());
        mask->SetColor({});
    }
}

void RevealSummaryPibbleIconGridItem::Describe(Fields& fields) {
    RevealSummaryIconGridItem::Describe(fields);
    fields("CardsProgressBar", CardsProgressBar);
    fields("ProgressBarLabel", ProgressBarLabel);
    fields("BackgroundMaxed", BackgroundMaxed);
    fields("PralolIcon", PralolIcon);
    fields("CardsIcon", CardsIcon);
    fields("PulledAmountLabel", PulledAmountLabel);
    fields("IsNewTag", IsNewTag);
}

void RevealSummaryPibbleIconGridItem::InitializePibbleIcon(const std::string& pibbleId,
                                                           const std::string& spriteKey, bool isNew,
                                                           int amount) {
    // Set before SetProgressionBar runs, which looks up the cards and the station by this id.
    pibbleId_ = pibbleId;
    SpriteManager::ShowMapped(Icon, spriteKey);
    SpriteManager::ShowMapped(RarityBackground, PibbleFrameKey(pibbleId));
    Name->SetText(LocalizationExtension::GetLocalizedPibbleName(pibbleId));
    SetProgressionBar(isNew);

    PulledAmountLabel->SetText(fmt::format("x{}", amount));
    // The label's parent is switched rather than the label, so what else sits under that parent
    // goes with it.
    PulledAmountLabel->Owner().Parent()->SetActive(!isNew);
    CardsIcon->Owner().SetActive(!isNew);
    IsNewTag->SetActive(isNew);
    PralolIcon->Owner().SetActive(isNew);

    if (isNew) PraloPlayerManager::Instance()->SetPibbleRevealValue(pibbleId, false);
    initialized_ = true;
}

// For a new creature the label names the base station it runs, or its bonus after an "x" when it
// runs none. For a known one it gives the card count.
void RevealSummaryPibbleIconGridItem::SetProgressionBar(bool isNew) {
    const PibbleCards cards = PibbleCards::Of(pibbleId_);
    if (isNew) {
        const std::optional<std::string> base = BaseStationRunBy(pibbleId_);
        ProgressBarLabel->SetText(base ? LocalizationExtension::GetStationName(*base)
                                       : "x" + PibbleBonusText(pibbleId_));
    } else {
        ProgressBarLabel->SetText(cards.Text());
    }
    // A new creature's bar is empty whatever it owns, while the background below goes by the real
    // cards: with 10 owned of 10 needed it is on even beside an empty bar.
    CardsProgressBar->UpdateValues(isNew ? 0 : cards.Owned, cards.Needed);
    // A Pibble without levels to buy is never ready for the next.
    BackgroundMaxed->SetActive(cards.Needed > 0 && cards.Owned >= cards.Needed);
}

void RevealSummaryAnimation::Describe(Fields& fields) {
    fields("Grid", Grid);
    fields("GridAppearEase", GridAppearEase);
    fields("AppearDuration", AppearDuration);
}

// Null returns before the reset and leaves the cells as they were. An entry that is no Pibble
// entry leaves them hidden, with the grid at scale 1.
void RevealSummaryAnimation::InitializeAnimation(const PraloRevealEntryModel* entries) {
    if (entries == nullptr) return;
    ResetAnimation();

    int shown = 0;
    if (const auto* box = dynamic_cast<const PraloRevealPibbleEntryModel*>(entries)) {
        for (auto* cell : Grid->Owner().GetAllInChildren<RevealSummaryPibbleIconGridItem>()) {
            // Tested before filling: with 3 creatures, cells 0 to 2 are filled and the loop ends
            // at the fourth, which stays hidden.
            if (shown == box->GetEntriesAmount()) break;
            cell->InitializePibbleIcon(box->GetPibbleId(shown), box->GetSpriteKey(shown),
                                       box->GetIfIsNew(shown), box->GetPibbleAmountGraned(shown));
            ++shown;
        }
    }
    Grid->GetTransform().SetLocalScale(GridScaleFor(shown));
}

void RevealSummaryAnimation::RunAnimation() {
    Grid->Owner().SetActive(true);
    // Looked up by the base type, so a Pibble cell is found as well and its flag decides whether
    // it shows.
    for (auto* cell : Grid->Owner().GetAllInChildren<RevealSummaryIconGridItem>()) {
        if (cell->Initialized()) cell->Show(AppearDuration, GridAppearEase);
    }
}

void RevealSummaryAnimation::ResetAnimation() {
    for (auto* cell : Grid->Owner().GetAllInChildren<RevealSummaryIconGridItem>()) cell->Hide();
    Grid->Owner().SetActive(false);
}
