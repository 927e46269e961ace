/*
 * Shows one station at a time and carries out its two purchases, the Pibble's upgrade and the
 * station's automation. Populate stores the station's name and redraws everything from the
 * managers; the helpers look up the Pibble and the prerequisite afresh from that name, so nothing
 * but the name is kept between calls. While the dialog is enabled, a level-up of the shown Pibble
 * repeats the whole redraw, and a change in points redraws the automation part. The button
 * handlers check their conditions again before they spend anything.
 */
#include "game/factory/station_dialog/station_dialog.h"

#include "engine/core/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/factory/extensions/model_extensions.h"
#include "game/factory/generators/pralo_generator_manager.h"
#include "game/factory/pibbles/pibbles_manager.h"
#include "game/factory/pools/materials_manager.h"
#include "game/factory/progression/progression_manager.h"
#include "game/factory/rows/pralo_generator_grid_item.h"
#include "game/factory/rows/pralo_generators_dialog.h"
#include "game/meta/dialogs/trigger_info_bubble.h"
#include "sdk/economy/idle/resource_manager.h"
#include "sdk/foundation/analytics/analytics_manager.h"
#include "sdk/foundation/formatters/format_helper.h"
#include "sdk/presentation/audio/audio_manager.h"
#include "sdk/presentation/localization/localization.h"
#include "sdk/presentation/panels/panels_events.h"
#include "sdk/presentation/sprites/sprite_manager.h"
#include "sdk/presentation/widgets/progress_bar.h"

namespace {

constexpr const char* Origin = "stationDialog";
/// In place of a figure that there is none of.
constexpr const char* Dash = "-";

}  // namespace

void StationDialog::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("PibblePortrait", PibblePortrait);
    fields("StationTitle", StationTitle);
    fields("StationIndex", StationIndex);
    fields("PibbleLevel", PibbleLevel);
    fields("PibbleName", PibbleName);
    fields("PibbleLevelContainer", PibbleLevelContainer);
    fields("PibbleLockedContainer", PibbleLockedContainer);
    fields("MissingManagerContainer", MissingManagerContainer);
    fields("PibbleLevelProgressBar", PibbleLevelProgressBar);
    fields("GreenProgressProgressBarContainer", GreenProgressProgressBarContainer);
    fields("OrangeProgressBarContainer", OrangeProgressBarContainer);
    fields("BonusProgressionLabel", BonusProgressionLabel);
    fields("CanUpgradeArrowImage", CanUpgradeArrowImage);
    fields("PibbleUpgradeButton", PibbleUpgradeButton);
    fields("PibbleUpgradeButtonLabel", PibbleUpgradeButtonLabel);
    fields("PibbleGrowthContainer", PibbleGrowthContainer);
    fields("BaseStationNote", BaseStationNote);
    fields("AutomateButton", AutomateButton);
    fields("GreenCheckPrereqA", GreenCheckPrereqA);
    fields("LabelPrereqA", LabelPrereqA);
    fields("GreenCheckPrereqB", GreenCheckPrereqB);
    fields("LabelPrereqB", LabelPrereqB);
    fields("ToAutomateContent", ToAutomateContent);
    fields("AutomatedContent", AutomatedContent);
    fields("RequirementInfoBubble", RequirementInfoBubble);
    fields("ResourceRequirementInfoBubble", ResourceRequirementInfoBubble);
    fields("HiddenButton", HiddenButton);
    fields.Operation("AutomateStationButtonBhv", this, &StationDialog::AutomateStationButtonBhv);
    fields.Operation("UpgradePibbleButtonBhv", this, &StationDialog::UpgradePibbleButtonBhv);
    fields.Operation("NextStationButtonBhv", this, &StationDialog::NextStationButtonBhv);
    fields.Operation("PrevStationButtonBhv", this, &StationDialog::PrevStationButtonBhv);
    fields.Operation("HiddenButtonBhv", this, &StationDialog::HiddenButtonBhv);
}

void StationDialog::OnEnable() {
    WhileEnabled(PibblesManager::OnPibbleLevelUp, &StationDialog::OnPibbleLevelUpBhv);
    WhileEnabled(ResourceManager::OnResourceBalanceChanged, &StationDialog::OnResourceBalanceChanged);
}

std::string StationDialog::Pibble() const {
    return PraloGeneratorManager::Instance()->GetPibbleOf(stationID_);
}

const GeneratorAutomatePrereq* StationDialog::Prereq() const {
    return ProgressionManager::Instance()->GetGeneratorProgressionPrereq(stationID_);
}

// A missing prerequisite means automation is free, so a station that is not yet automated passes
// at once. One that is already automated fails whatever its prerequisite says, which also keeps it
// from being paid for twice.
bool StationDialog::CanAutomate() const {
    const GeneratorAutomatePrereq* prereq = Prereq();
    return !PraloGeneratorManager::Instance()->IsAutomated(stationID_) &&
           (prereq == nullptr || prereq->Check());
}

// Showing.

void StationDialog::Populate(const std::string& stationID, bool animate) {
    // The name must be set first, because the helpers below read stationID_ and would otherwise
    // draw the previous station.
    stationID_ = stationID;
    RefreshTitleBar();
    // A station without a Pibble skips these four, which would have no id to look up.
    if (const std::string pibble = Pibble(); !pibble.empty()) {
        RefreshPibble(pibble);
        RefreshProgressionBar(pibble, animate);
        RefreshBonusValue(pibble);
        RefreshUpgradeButton(pibble);
    }
    RefreshAutomation();

    const bool automated = PraloGeneratorManager::Instance()->IsAutomated(stationID_);
    AutomatedContent->SetActive(automated);
    ToAutomateContent->SetActive(!automated);
}

void StationDialog::RefreshTitleBar() const {
    const PraloGeneratorGridItem* row =
        PraloGeneratorsDialog::Instance()->GetGeneratorGridItemByName(stationID_);
    StationTitle->SetText(LocalizationExtension::GetStationName(stationID_));
    StationIndex->SetText(row != nullptr ? std::to_string(row->GeneratorIndex) : Dash);
    // Index 0 is the base station, whose badge is hidden. Without a row the index is unknown, so
    // the badge stays and shows the dash.
    StationIndex->Owner().Parent()->SetActive(row == nullptr || row->GeneratorIndex > 0);
}

void StationDialog::RefreshPibble(const std::string& pibble) const {
    const int level = PibblesManager::Instance()->GetPibbleLevel(pibble);
    const bool locked = level <= 0;
    // An owned Pibble gets an empty material, which takes off the greyscale that a locked one may
    // have left on the same portrait.
    PibblePortrait->SetMaterial(locked ? MaterialsManager::Instance()->GetMaterialByName("UI-Grayscale")
                                       : Asset<Material>{});
    SpriteManager::ShowMapped(PibblePortrait, SpriteManagerExtension::GetItemIconMappedName(pibble));
    PibbleName->SetText(Localization::Get(pibble));
    PibbleLevel->SetText(std::to_string(level));
    PibbleLevelContainer->SetActive(!locked);
    PibbleLockedContainer->SetActive(locked);
    MissingManagerContainer->SetActive(locked);

    // The base station's Pibble, once it runs the station, never multiplies its output, so its cards and
    // levels would lead nowhere. Where the station still waits for taps, the dialog says nothing of him
    // running it. A locked Pibble has no cards or bonus yet, and the word that it is missing stands there.
    const auto stations = PraloGeneratorManager::Instance();
    // All three must hold. A base station that still waits for taps keeps the growth part, and a
    // locked Pibble shows neither that part nor the note.
    const bool runsBase =
        !locked && stations->IsBaseGenerator(stationID_) && stations->IsAutomated(stationID_);
    PibbleGrowthContainer->SetActive(!locked && !runsBase);
    BaseStationNote->SetActive(runsBase);
}

void StationDialog::RefreshProgressionBar(const std::string& pibble, bool animate) const {
    const auto pibbles = PibblesManager::Instance();
    const auto cost = pibbles->GetPibbleUpgradeCost(pibble);
    // Without a cost the upgrade counts as not affordable, so the green bar shows and the arrow is
    // hidden.
    const bool affordable = cost && cost->HasEnough();
    GreenProgressProgressBarContainer->SetActive(!affordable);
    OrangeProgressBarContainer->SetActive(affordable);
    CanUpgradeArrowImage->SetActive(affordable);

    // With no card price there is nothing to count toward, so the bar is drawn empty, as 0 of 1,
    // which also avoids a total of zero.
    if (!cost || !cost->CardPibbleCost) {
        PibbleLevelProgressBar->UpdateValues(0, 1);
        PibbleLevelProgressBar->SetLabelValue(Dash);
        return;
    }
    const int owned = pibbles->GetAmountCards(pibble);
    const int needed = cost->CardPibbleCost->Amount;
    PibbleLevelProgressBar->UpdateValues(owned, needed, animate, true);
    // The label is not capped: 12 cards toward a price of 10 reads "12/10".
    PibbleLevelProgressBar->SetLabelValue(fmt::format("{}/{}", owned, needed));
}

void StationDialog::RefreshBonusValue(const std::string& pibble) const {
    const auto pibbles = PibblesManager::Instance();
    const int level = pibbles->GetPibbleLevel(pibble);
    // The base station's Pibble runs it, but never multiplies its output.
    if (level <= 0 || PraloGeneratorManager::Instance()->IsBaseGenerator(stationID_))
        return BonusProgressionLabel->SetText(Dash);
    // The left figure is the bonus now, the right one the bonus a level higher: at level 3 they
    // are those of levels 3 and 4.
    BonusProgressionLabel->SetText(TextFormat::Format(
        "X{0} <sprite name=arrow_right_green> <color=#5fd08a>X{1}", pibbles->GetPibbleBonus(pibble),
        pibbles->GetPibbleBonusForLevel(pibble, level + 1)));
}

void StationDialog::RefreshUpgradeButton(const std::string& pibble) const {
    const auto cost = PibblesManager::Instance()->GetPibbleUpgradeCost(pibble);
    const std::string price = cost ? CostExtension::Localized(cost.get()) : "";
    // A null cost leaves the price text empty and the button disabled; the null test comes first,
    // so HasEnough is not reached.
    PibbleUpgradeButton->SetInteractable(cost && cost->HasEnough());
    PibbleUpgradeButtonLabel->SetText(Localization::Format("StationPanel_UpgradeButton", price));
    // The base station's Pibble has no levels to buy, so no cards could ever enable his button: it is left
    // out, rather than shown greyed for good. Elsewhere a locked Pibble's button stays, greyed.
    PibbleUpgradeButton->Owner().SetActive(!PraloGeneratorManager::Instance()->IsBaseGenerator(stationID_));
}

void StationDialog::RefreshAutomation() const {
    const bool possible = CanAutomate();
    AutomateButton->SetInteractable(possible);
    // The exact opposite of the automate button's state, so a tap there either automates or
    // reaches HiddenButtonBhv, which can explain what is lacking.
    HiddenButton->SetActive(!possible);

    const GeneratorAutomatePrereq* prereq = Prereq();
    // Tested ahead of each use of prereq below, which is null when this is true. A free station
    // shows both checks and a dash for each label.
    const bool free = prereq == nullptr;
    GreenCheckPrereqA->SetActive(free || prereq->MeetPibblePrereq());
    GreenCheckPrereqB->SetActive(free || prereq->MeetResourcePrereq());
    LabelPrereqA->SetText(free ? Dash : Localization::Format("GeneratorPrereqA", prereq->PibbleLevel));
    LabelPrereqB->SetText(free ? Dash : FormatHelper::Instance()->FormatNumber(prereq->ResourceCost));
}

void StationDialog::OnPibbleLevelUpBhv(const std::string& id) {
    // Other Pibbles' level-ups are ignored. For this one the whole panel is redrawn, since the
    // level bears on the portrait, bar, bonus, price and automation alike; passing true animates
    // the card bar.
    if (id == Pibble()) Populate(stationID_, true);
}

void StationDialog::OnResourceBalanceChanged(const std::string& resourceKey, double /*amount*/) const {
    // The upgrade button and card bar are not refreshed here; they wait for the next Populate.
    if (resourceKey == ResourceManager::POINTS) RefreshAutomation();
}

// The buttons.

void StationDialog::AutomateStationButtonBhv() {
    // The button can still be tapped while the dialog closes.
    if (!CanAutomate()) return;
    // The price is taken before the station is automated. CanAutomate has just confirmed that the
    // prerequisite is met, and a free station skips the payment.
    if (const GeneratorAutomatePrereq* prereq = Prereq()) {
        ResourceCost(prereq->ResourceKey, prereq->ResourceCost).DeductCost(Origin, true);
    }
    PraloGeneratorManager::Instance()->AutomateGeneration(stationID_);
    // The event names a Pibble, so a station without one is automated without sending it.
    if (const std::string pibble = Pibble(); !pibble.empty()) {
        AnalyticsManager::Instance()->TrackCustomEvent("PIBBLE_NEW_SELECTED",
                                                       {{"pibble_id", pibble}, {"generator_id", stationID_}});
    }
    AudioManager::Play("reward");
    PanelsEvents::Back(0);
}

void StationDialog::UpgradePibbleButtonBhv() {
    const std::string pibble = Pibble();
    const auto cost = PibblesManager::Instance()->GetPibbleUpgradeCost(pibble);
    // The cost is fetched and tested at the tap itself, so the payment does not rely on how the
    // button was last drawn.
    if (!cost || !cost->HasEnough()) return;
    // Payment comes before the level-up. Nothing is redrawn here; that is left to
    // OnPibbleLevelUpBhv.
    cost->DeductCost(Origin, true);
    PibblesManager::Instance()->LevelUpPibble(pibble, true, Origin);
    AudioManager::Play("upgrade_generator_02");
}

void StationDialog::HiddenButtonBhv() {
    const GeneratorAutomatePrereq* prereq = Prereq();
    if (!RequirementInfoBubble || prereq == nullptr) return;
    // The level is explained before the price, so a player short of both sees just the level's
    // bubble first. If both are met, as they may be on a station already automated, no bubble
    // appears.
    if (!prereq->MeetPibblePrereq()) {
        RequirementInfoBubble->TriggerBubble(
            Localization::Format("StationDialog_InfoBubble_RequirePibbleLevel", prereq->PibbleLevel));
    } else if (!prereq->MeetResourcePrereq()) {
        // Falls back to the first bubble when the price has none of its own.
        const Ref<TriggerInfoBubble>& price =
            ResourceRequirementInfoBubble ? ResourceRequirementInfoBubble : RequirementInfoBubble;
        price->TriggerBubble(Localization::Get("StationDialog_InfoBubble_RequireResources"));
    }
}

void StationDialog::StepToOwnedStation(int step) {
    const auto rows = PraloGeneratorsDialog::Instance();
    const PraloGeneratorGridItem* shown = rows->GetGeneratorGridItemByName(stationID_);
    if (shown == nullptr) return;
    const int count = rows->GeneratorsAmount();
    // Stops short of count, which would lead back to the shown station. If no other station is
    // owned, the loop ends and the dialog stays as it is.
    for (int distance = 1; distance < count; ++distance) {
        // Adding count keeps the sum positive for backward steps, as distance is below count. With
        // 5 rows, a step of -1 from index 0 gives (0 + 5 - 1) % 5 = 4, the last row.
        const int index = (shown->GeneratorIndex + count + step * distance) % count;
        const std::string station = rows->GetGeneratorGridItemByIndex(index)->GeneratorName();
        if (PraloGeneratorManager::Instance()->GetGeneratorAmount(station) > 0)
            return Populate(station, false);
    }
}
