/*
 * Keeps the player's choice of how many levels one purchase buys, and turns it into a number for a
 * given station. The choice is stored as an index into PurchaseAmounts, whose entries are either
 * plain amounts or special values that LevelsToBuy works out from the station's state.
 * ToggleAmount stores the next index and raises OnToggle, and the handler repaints its labels from
 * the stored choice.
 */
#include "game/factory/rows/generator_purchase_amount_handler.h"

#include "engine/core/fields.h"
#include "engine/ui/text.h"
#include "game/factory/generators/pralo_generator_manager.h"
#include "game/factory/player/current_mode.h"
#include "sdk/presentation/audio/audio_manager.h"

namespace {

constexpr Vec2 PunchStrength{0.08F, 0.08F};
constexpr float PunchSeconds = 0.2F;
constexpr float SlideDistance = 167;
constexpr float SlideSeconds = 0.3F;
constexpr float SlideDelay = 0.2F;

/// To the next rank, or to the station's highest level once there is none.
int LevelsToNextStop(const PraloGeneratorManager& stations, const std::string& station) {
    // Zero stands for no further rank. With a highest level of 100 and 93 owned, the result is
    // then 7.
    if (const int untilNextRank = stations.GetAmountOfGeneratorsUntilNextRank(station); untilNextRank != 0) {
        return untilNextRank;
    }
    const int highest = stations.IsBaseGenerator(station) ? stations.GetMaxAmountOfBaseGenerators()
                                                          : stations.GetMaxAmountOfGenerators();
    return highest - stations.GetGeneratorAmount(station);
}

}  // namespace

void GeneratorPurchaseAmountHandler::Describe(Fields& fields) {
    ILoadable::Describe(fields);
    fields("Content", Content);
    fields("MaxLabel", MaxLabel);
    fields("X1Label", X1Label);
    fields("TextOpacitySetting", TextOpacitySetting);
    fields("MaxContainer", MaxContainer);
    fields("X1Container", X1Container);
    fields("DefaultIndex", DefaultIndex);
    fields("CounterKey", CounterKey);
    fields.Operation("ToggleAmount", this, &GeneratorPurchaseAmountHandler::ToggleAmount);
    fields.Operation("Show", this, &GeneratorPurchaseAmountHandler::Show);
}

void GeneratorPurchaseAmountHandler::StartLoading() {
    WhileAlive(OnToggle, &GeneratorPurchaseAmountHandler::OnToggleBehaviour);
    WhileAlive(NavigationHud::OnStateChange, &GeneratorPurchaseAmountHandler::OnStateChange);
    // Raised once after subscribing, so that the labels show the stored choice from the start.
    OnToggle.Raise();
    FinishedLoading(true);
}

int GeneratorPurchaseAmountHandler::GetCurrentIndex() const {
    const int index = CurrentMode::GetCounter(CounterKey, DefaultIndex);
    // An index that no longer fits falls back to the first amount, not to DefaultIndex: with two
    // amounts, a stored 3 gives 0.
    return index >= 0 && index < std::ssize(PurchaseAmounts) ? index : 0;
}

void GeneratorPurchaseAmountHandler::SetCurrentIndex(int index) const {
    CurrentMode::SetCounter(CounterKey, index);
}

int GeneratorPurchaseAmountHandler::GetPurchaseAmountForGenerator(const std::string& generatorName) const {
    return LevelsToBuy(generatorName, GetPurchaseAmount());
}

int GeneratorPurchaseAmountHandler::LevelsToBuy(const std::string& generatorName, int purchaseAmount) {
    if (generatorName.empty()) return 0;
    const auto stations = PraloGeneratorManager::Instance();
    switch (purchaseAmount) {
        case NEXT_RANK:
            // A station not yet owned is bought with a single level, however far its first rank
            // is.
            if (stations->GetGeneratorAmount(generatorName) == 0) return 1;
            return stations->GetAmountOfGeneratorsUntilNextRank(generatorName);
        case MAX_RANK:
            return stations->GetMaxGeneratorsPurchasable(generatorName,
                                                         LevelsToNextStop(*stations, generatorName));
        case MAX_POSSIBLE:
            return stations->GetMaxGeneratorsPurchasable(generatorName, 0);
        default:
            // A plain amount is returned as it is, without regard to what the player can pay or to
            // the station's highest level.
            return purchaseAmount;
    }
}

void GeneratorPurchaseAmountHandler::ToggleAmount() {
    // Ends a punch still running, so that quick taps do not start from a scale in mid-punch.
    punch_.Complete();
    punch_ = Tween::PunchScale(Content, PunchStrength, PunchSeconds);
    AudioManager::Play("menu_button_tap01");
    // Wraps round: with two amounts, 0 goes to 1 and 1 to 0. Stored before the event, because
    // OnToggleBehaviour reads it back.
    SetCurrentIndex((GetCurrentIndex() + 1) % static_cast<int>(PurchaseAmounts.size()));
    OnToggle.Raise();
}

void GeneratorPurchaseAmountHandler::OnToggleBehaviour() const {
    // Any choice other than MAX_RANK, MAX_POSSIBLE included, lights the X1 side.
    const bool max = GetPurchaseAmount() == MAX_RANK;
    MaxContainer->SetActive(max);
    X1Container->SetActive(!max);
    MaxLabel->SetColor(Color{}.WithAlpha(max ? 1 : TextOpacitySetting));
    X1Label->SetColor(Color{}.WithAlpha(max ? TextOpacitySetting : 1));
}

void GeneratorPurchaseAmountHandler::OnStateChange(NavigationHud::NavigationButtonState state) const {
    using enum NavigationHud::NavigationButtonState;
    // Other states leave the content as it was.
    if (state == WORKSHOP || state == LAB) Content->SetActive(state == WORKSHOP);
}

void GeneratorPurchaseAmountHandler::Show() {
    // Must come before the position is read, or a slide still under way would make a halfway point
    // the new home.
    slide_.Complete();
    const Ref rect = Content->GetRect();
    const Vec2 home = rect->AnchoredPosition();
    rect->SetAnchoredPosition(home - Vec2{SlideDistance, 0});
    slide_ = Tween::AnchoredMove(rect, home, SlideSeconds).Eased(Ease::OutBack).Delay(SlideDelay);
    Content->SetActive(true);
}
