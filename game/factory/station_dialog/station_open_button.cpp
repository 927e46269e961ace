/*
 * Marks a station that is owned but not automated with a silhouette, adds an indicator when its
 * Pibble gives the player something to do, and opens the station's dialog. Initialize stores the
 * name, and UpdateContent redraws from the managers when a Pibble is earned or levelled or a
 * balance changes.
 */
#include "game/factory/station_dialog/station_open_button.h"

#include "engine/core/fields.h"
#include "game/factory/generators/pralo_generator_manager.h"
#include "game/factory/pibbles/pibbles_manager.h"
#include "game/factory/progression/progression_manager.h"
#include "game/factory/rows/pop_up.h"
#include "game/factory/station_dialog/station_dialog.h"
#include "game/meta/dialogs/panel_manager_instance.h"
#include "sdk/economy/idle/resource_manager.h"
#include "sdk/presentation/panels/panels_events.h"

void StationOpenButton::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Indicator", Indicator);
    fields("Silhouette", Silhouette);
    fields.Operation("OpenStationDialog", this, &StationOpenButton::OpenStationDialog);
}

void StationOpenButton::OnEnable() {
    WhileEnabled(PibblesManager::OnPibbleEarned, &StationOpenButton::UpdateContent);
    WhileEnabled(PibblesManager::OnPibbleLevelUp, &StationOpenButton::UpdateContent);
    WhileEnabled(ResourceManager::OnResourceBalanceChanged, &StationOpenButton::UpdateContent);
}

void StationOpenButton::Initialize(const std::string& generatorName) {
    // An empty name leaves the earlier one in place.
    if (!generatorName.empty()) generatorName_ = generatorName;
}

void StationOpenButton::UpdateContent() {
    if (generatorName_.empty()) return;
    const auto stations = PraloGeneratorManager::Instance();
    const bool manual =
        stations->GetGeneratorAmount(generatorName_) > 0 && !stations->IsAutomated(generatorName_);
    Silhouette->SetActive(manual);
    EnableIndicator(manual && HasSomethingToDo());
}

bool StationOpenButton::HasSomethingToDo() const {
    const auto pibbles = PibblesManager::Instance();
    const std::string pibble = PraloGeneratorManager::Instance()->GetPibbleOf(generatorName_);
    // Without an unlocked Pibble the indicator stays off, even where automation is free.
    if (!pibbles->IsPibbleUnlocked(pibble)) return false;

    const auto* prereq = ProgressionManager::Instance()->GetGeneratorProgressionPrereq(generatorName_);
    // Either purchase is enough: with the automation price unmet, an affordable Pibble upgrade
    // still lights the indicator.
    return prereq == nullptr || prereq->Check() || pibbles->CanUpgradePibble(pibble);
}

void StationOpenButton::EnableIndicator(bool value) {
    // Balance changes can come often, so the pop-up is started just when the wanted state differs
    // from the last one.
    if (std::exchange(indicatorShown_, value) == value) return;
    if (value) {
        PopUp::Show(*Indicator);
    } else {
        PopUp::Hide(*Indicator);
    }
}

void StationOpenButton::OpenStationDialog() {
    if (PraloGeneratorManager::Instance()->GetGeneratorAmount(generatorName_) <= 0) return;
    // The name is captured by copy, so the action does not depend on this button when it runs.
    const PanelAction populate = WithPanel<StationDialog>(
        [station = generatorName_](StationDialog& dialog) { dialog.Populate(station, false); });
    PanelManagerInstance::Instance()->ShowWhenNothingShowing(
        [populate] {
            PanelsEvents::ShowPanel(StationDialog::PanelName, PanelBehavior::ClearStack, populate);
        },
        0);
}
