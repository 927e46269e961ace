/*
 * Deals with panels that cover the floor, by telling which one is showing and tapping the button
 * that moves it on.
 */
#include "engine/ui/button.h"
#include "game/factory/generators/pralo_generator_manager.h"
#include "game/factory/station_dialog/station_dialog.h"
#include "game/meta/dialogs/panel_manager_instance.h"
#include "tools/drive/autoplay/habits.h"

namespace Drive {

bool TapThroughReveal(Hand& hand) {
    return !FindNamed("RevealPanel").empty() && hand.TapAnywhere();
}

bool CollectWelcomeBack(Hand& hand) {
    return !FindNamed("WelcomeBackDialog").empty() && hand.Tap("WelcomeBackDialog/Collect");
}

bool UseStationDialog(Hand& hand) {
    const auto* dialog = FindVisible<StationDialog>(StationDialog::PanelName);
    if (dialog == nullptr) return false;
    // The base station's Pibble gains nothing from a level.
    const bool gains = !PraloGeneratorManager::Instance()->IsBaseGenerator(dialog->StationID());
    return (gains && hand.Tap(&dialog->PibbleUpgradeButton->Owner())) ||
           hand.Tap(&dialog->AutomateButton->Owner());
}

bool CloseOtherDialog(Hand& hand) {
    if (!PanelManagerInstance::Instance()->IsSomethingShowing()) return false;
    // The answer is true even when no Close button could be tapped, because the habits further
    // down the list must not act while a panel is showing.
    hand.Tap("Close");
    return true;
}

}  // namespace Drive
