// The floor's clock: it moves every running slot on each frame, and works out what the time away has
// earned. A finished cycle pays nothing; points come from the scanner's sales and the welcome-back
// reward. A start-up step of the game's scene, after the stations and everything that multiplies them.
#pragma once

#include <cstdint>
#include <string>

#include "game/factory/generators/station_models.h"
#include "sdk/economy/production/resource_generation_manager.h"

/// Implemented by a component of the panel "WelcomeBackDialog".
class IWelcomeBackView {
public:
    virtual ~IWelcomeBackView() = default;

    /// Also called on a dialog that is already open, when the player has been away again.
    virtual void InitializeWelcomeBack(double amount, std::int64_t secondsAway) = 0;
};

class PraloResourceGeneratorManager : public ResourceGenerationManager {
public:
    /// Before this level number the reward is paid without a dialog.
    static constexpr int MIN_LEVEL_TO_SHOW_WELCOMEBACK = 3;
    static constexpr const char* WelcomeBackPanel = "WelcomeBackDialog";

    /// The station, the slot and its output.
    static inline Event<std::string, int, double> OnGeneratorSlotCollected;
    /// The station that last worked on the product, the resource and the price.
    static inline Event<std::string, std::string, double> OnProductCashed;

    static Ref<PraloResourceGeneratorManager> Instance() {
        return InstanceAs<PraloResourceGeneratorManager>();
    }

    /// A slot completes at most once, however long the span.
    ResourceTable CalculateProduction(float deltaTime) override;
    /// What the level's stations make in the span, up to the first that needs a tap, with every slot busy
    /// all the time. Credits nothing.
    ResourceTable CalculateProductionOffline(float seconds);
    /// Sells a product that `station` was the last to work on.
    void CashIn(const GeneratorItemModel& station, double amount);

protected:
    void OnCreate() override;
    void OnPause(bool paused) override;
    void LoadConfig() override;
    void ProcessOffline() override;

private:
    void AdvanceSlots(const GeneratorItemModel& station, float deltaTime);
    void CompleteCycle(const GeneratorItemModel& station, int slot, double output);
    void EverythingLoadedBhv();
    void OfferWelcomeBack();
    void ShowWelcomeBack(double amount, std::int64_t secondsAway);

    Ref<IWelcomeBackView> welcomeBackView_;
    /// The server time at which the player last left.
    std::int64_t lastProcessedTime_ = 0;
    bool loadingFinished_ = false;
};
