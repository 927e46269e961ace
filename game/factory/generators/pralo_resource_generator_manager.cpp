/*
 * Runs the stations' production, both live and for time away. While the game runs, each pass moves
 * the working slots on and reports finished cycles through events. After an absence the output is
 * worked out in one go, stored with the player as an amount to claim, and offered in the
 * welcome-back panel or, on early levels, credited directly. The time of the last processing links
 * these paths, so it may only move after the absence has been measured and offered.
 */
#include "game/factory/generators/pralo_resource_generator_manager.h"

#include <algorithm>
#include <cmath>

#include "game/factory/generators/pralo_generator_manager.h"
#include "game/factory/player/pralo_player_manager.h"
#include "game/factory/progression/progression_manager.h"
#include "sdk/economy/idle/idle_user_manager.h"
#include "sdk/economy/idle/resource_manager.h"
#include "sdk/economy/modifiers/gameplay_modifiers_manager.h"
#include "sdk/foundation/helpers/time_helper.h"
#include "sdk/foundation/startup/dependency_manager.h"
#include "sdk/presentation/panels/panels_events.h"

void PraloResourceGeneratorManager::OnCreate() {
    ResourceGenerationManager::OnCreate();
    WhileAlive(DependencyManager::OnEverythingLoaded, &PraloResourceGeneratorManager::EverythingLoadedBhv);
}

ResourceTable PraloResourceGeneratorManager::CalculateProduction(float deltaTime) {
    BeginComputation();
    for (const auto& station : generators_) AdvanceSlots(*station, deltaTime);
    return EndComputation();
}

// Handles one station for one pass. Interval and output are read once before the loop, so an
// upgrade made by a listener during it counts from the next pass.
void PraloResourceGeneratorManager::AdvanceSlots(const GeneratorItemModel& station, float deltaTime) {
    const GeneratorUserModel* entry = IdleUserManager::Instance()->GetGeneratorFromUser(station.Name);
    const auto list = GeneratorSlotList::Of(entry);
    if (!list || entry->Amount <= 0) return;

    const auto stations = PraloGeneratorManager::Instance();
    const double interval = stations->GetProductionInterval(station, false);
    const double output = stations->GetGeneratorProductionPerInterval(station, entry->Amount, false);
    // By position: whoever hears of a finished cycle may add a slot.
    for (int index = 0; index < std::ssize(list->Slots); ++index) {
        // Stands before the idle check, so an unlocked slot adds to the displayed rate even while
        // it waits to be started.
        AddToGenerationPerSecond(output, interval);
        GeneratorSlot& slot = list->Slots[index];
        if (!slot.IsGenerating()) continue;
        slot.ProductionTime += deltaTime;
        // The lower bound keeps a zero or tiny interval from finishing a cycle on almost no
        // elapsed time.
        if (slot.ProductionTime < std::max<double>(interval, MIN_TICK_THRESHOLD)) continue;
        // Time beyond the interval is not carried over: at an interval of 2 seconds, a slot at 2.3
        // restarts from 0. A slot finishes at most one cycle per pass.
        slot.ProductionTime = 0;
        // The slot must be idle before the events go out. A listener may start it again, which a
        // later write would undo, or add a slot, after which this reference may no longer be
        // valid.
        slot.GenerationState = GeneratorsStates::StatesGeneration::IDLE;
        CompleteCycle(station, index, output);
    }
}

void PraloResourceGeneratorManager::CompleteCycle(const GeneratorItemModel& station, int slot,
                                                  double output) {
    OnGeneratorIdling.Raise(station.Name);
    // The output is recorded before the two collected events, but after the idling one.
    AddToResourcesCollected(station.ResourceGenerated, output);
    OnGeneratorCollected.Raise(station.Name, output);
    OnGeneratorSlotCollected.Raise(station.Name, slot, output);
}

void PraloResourceGeneratorManager::CashIn(const GeneratorItemModel& station, double amount) {
    ResourceManager::Instance()->ModifyResource(station.ResourceGenerated, amount, true);
    OnProductCashed.Raise(station.Name, station.ResourceGenerated, amount);
}

ResourceTable PraloResourceGeneratorManager::CalculateProductionOffline(float seconds) {
    BeginComputation();
    const auto stations = PraloGeneratorManager::Instance();
    for (const auto& station : stations->GetCurrentLevelGenerators()) {
        // Stations are taken in belt order, and the first that is missing or still needs taps ends
        // the count for all behind it.
        if (!station || !stations->IsAutomated(station->Name)) break;
        const int owned = stations->GetGeneratorAmount(station->Name);
        const int slots = stations->GetMachineUnlockedSlots(station->Name);
        if (owned <= 0 || slots == 0) continue;

        // Slots work side by side, so 2 slots at an interval of 10 seconds yield a product every 5
        // seconds.
        const double secondsPerProduct = stations->GetProductionInterval(*station, false) / slots;
        if (secondsPerProduct <= 0 || seconds < std::max<double>(secondsPerProduct, MIN_TICK_THRESHOLD))
            continue;
        // Only whole products count: 32 seconds at 5 seconds each make 6, and with an output of 3
        // the amount is 18.
        const double amount = std::floor(seconds / secondsPerProduct) *
                              stations->GetGeneratorProductionPerInterval(*station, owned, false);
        AddToResourcesCollected(station->ResourceGenerated, amount);
        OnGeneratorCollected.Raise(station->Name, amount);
    }
    return EndComputation();
}

void PraloResourceGeneratorManager::ProcessOffline() {
    // The absence is multiplied for as long as the ad bonus lasted, so the bonus must not be in the
    // stations' output as well. Its manager puts it back, if it still runs, on the event below.
    const auto modifiers = GameplayModifiersManager::Instance();
    if (modifiers->HasModifierWithTag(ModifierTags::AdBonus)) {
        modifiers->RemoveGameplayModifiersWithTag(ModifierTags::AdBonus);
    }
    const Absence absence =
        MeasureAbsence([this](float seconds) { return CalculateProductionOffline(seconds); });

    double earned = 0;
    // Negative amounts count as 0, so a resource that was used up does not lessen what the others
    // earned.
    for (const auto& [resource, amount] : absence.Produced) earned += std::max(amount, 0.0);
    if (earned > 0) {
        const auto player = PraloPlayerManager::Instance();
        // Added to what is still unclaimed, so a second absence before claiming does not overwrite
        // the first.
        player->SetWelcombackAmountToClaim(player->GetWelcombackAmountToClaim() + earned);
    }
    // Raised even when nothing was earned, since the bonus removed above is only put back in
    // answer to it.
    OnProcessOfflineFinished.Raise(absence.Produced, absence.Seconds);
}

void PraloResourceGeneratorManager::EverythingLoadedBhv() {
    // Until this is set, OnPause does nothing, so a pause during start-up neither pays out nor
    // moves the timer.
    loadingFinished_ = true;
    OfferWelcomeBack();
}

void PraloResourceGeneratorManager::LoadConfig() {
    ResourceGenerationManager::LoadConfig();
    // Read now: anything that persists the idle record during the rest of the start-up moves the timer.
    lastProcessedTime_ =
        PlayerManager::Instance()->GetTimer(TimersConstants::LAST_IDLE, GameModeManager::CurrentGameMode());
}

void PraloResourceGeneratorManager::OnPause(bool paused) {
    if (!loadingFinished_) return;
    if (!paused) {
        ProcessOffline();
        OfferWelcomeBack();
    }
    // Must follow the offer, which measures the absence from the old value. When pausing, this
    // marks the start of the absence.
    lastProcessedTime_ = TimeHelper::GetTimeInServer();
}

void PraloResourceGeneratorManager::OfferWelcomeBack() {
    const auto player = PraloPlayerManager::Instance();
    const double amount = player->GetWelcombackAmountToClaim();
    if (amount <= 0) return;

    if (ProgressionManager::Instance()->GetCurrentProgressionLevelNumber() < MIN_LEVEL_TO_SHOW_WELCOMEBACK) {
        // Both stored values are cleared, so the amount credited here is not offered again on a
        // later call.
        player->SetWelcombackAmountToClaim(0);
        player->SetWelcombackOfflineDuration(0);
        ResourceManager::Instance()->ModifyResource(ResourceManager::POINTS, amount, true);
        return;
    }
    // Unclaimed absences add up: 600 seconds stored and 300 since the last processing show as 900.
    const std::int64_t secondsAway =
        player->GetWelcombackOfflineDuration() + TimeHelper::GetTimeElapsedSinceEvent(lastProcessedTime_);
    player->SetWelcombackOfflineDuration(secondsAway);
    ShowWelcomeBack(amount, secondsAway);
}

void PraloResourceGeneratorManager::ShowWelcomeBack(double amount, std::int64_t secondsAway) {
    // A panel that is open already is not shown again, and so would keep its old figures.
    if (welcomeBackView_) welcomeBackView_->InitializeWelcomeBack(amount, secondsAway);
    const auto initialize = Guarded([this, amount, secondsAway](IWelcomeBackView& view) {
        // The view is remembered so that a later offer can refresh it while it is still open.
        welcomeBackView_ = &view;
        view.InitializeWelcomeBack(amount, secondsAway);
    });
    PanelsEvents::ShowPanel(WelcomeBackPanel, PanelBehavior::RemoveFromStack,
                            WithPanel<IWelcomeBackView>(initialize));
}
