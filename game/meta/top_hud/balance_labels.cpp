/*
 * Keeps the number in a label in step with a stored balance. The subclasses say where the balance
 * comes from and pass on the changes that concern them; BalanceChanged then decides whether to
 * show it now. A gain held back appears when UpdateLabelAnimated counts up to it, or with the next
 * refresh. Text is written only in Show, so currentValue_ is the number on screen.
 */
#include "game/meta/top_hud/balance_labels.h"

#include <cmath>

#include "engine/core/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/economy/idle/resource_manager.h"
#include "sdk/economy/levels/soft_reset_manager.h"
#include "sdk/foundation/formatters/format_helper.h"
#include "sdk/foundation/player/player_events.h"
#include "sdk/foundation/player/player_manager.h"
#include "sdk/foundation/startup/dependency_manager.h"
#include "sdk/foundation/startup/game_mode_manager.h"

namespace {

constexpr Vec2 PunchStrength{0.2F, 0.2F};
constexpr int Punches = 3;

// Completes a punch still running first, or the new one would start from a scale caught in
// mid-swing. The loops share the duration: 0.6 seconds makes three of 0.2.
void Punch(Transform& transform, float duration, float delay) {
    Tween::CompleteAll(&transform);
    Tween::PunchScale(transform, PunchStrength, duration / Punches)
        .Loops(Punches, LoopType::Yoyo)
        .Delay(delay);
}

}  // namespace

void BalanceLabel::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Icon", Icon);
    fields("NumberFormatterName", NumberFormatterName);
}

// Also ends a hold set by DisableAutoUpdate, whenever the data is loaded again.
void BalanceLabel::InitializeLabel() {
    Show(Balance());
    EnableAutoUpdate();
}

// The change only decides whether to refresh; the number is read anew. With 100 shown and
// auto-update off, a gain of 50 waits, but a loss of 20 after it shows 130, the held gain
// included.
void BalanceLabel::BalanceChanged(double change) {
    if (change <= 0 || isAutoUpdateOn_) Show(Balance());
}

void BalanceLabel::UpdateLabelAnimated(float duration, float delay) {
    // When the balance is already on screen, there is neither a punch nor a count.
    if (Balance() == currentValue_) return;
    Punch(GetTransform(), duration, delay);
    if (Icon) Punch(Icon->GetTransform(), duration, delay);

    // It counts towards the balance of the moment, or a purchase made meanwhile would be painted over.
    const double from = currentValue_;
    // The tween runs over progress, not over the number. From 100 to 200, halfway shows 150; if
    // the balance drops to 160, halfway is 130. The start is copied, because Show overwrites
    // currentValue_ at each step.
    Tween::Count(this, 0, 1, duration, [this, from](double progress) {
        Show(Counted(std::lerp(from, Balance(), progress)));
    }).Delay(delay);
}

void BalanceLabel::Show(double value) {
    currentValue_ = value;
    Ref(Owner().Get<Text>())->SetText(FormatHelper::Instance()->FormatNumber(value, NumberFormatterName));
}

void PraloCurrencyLabel::Describe(Fields& fields) {
    BalanceLabel::Describe(fields);
    fields("CurrencyKey", CurrencyKey);
}

void PraloCurrencyLabel::OnEnable() {
    WhileEnabled(PlayerManager::OnPlayerLoaded, &BalanceLabel::InitializeLabel);
    WhileEnabled(PlayerEvents::OnCurrencyBalanceChanged, &PraloCurrencyLabel::UpdateLabel);
    // The player may have been loaded before this label was enabled, and then the event has
    // already passed.
    if (const auto player = PlayerManager::Instance(); player && player->IsLoaded()) InitializeLabel();
}

void PraloCurrencyLabel::UpdateLabel(const std::string& currencyKey, int amount) {
    if (currencyKey == CurrencyKey) BalanceChanged(amount);
}

double PraloCurrencyLabel::Balance() const {
    return PlayerManager::Instance()->GetCurrencyBalance(CurrencyKey, GameModeManager::CurrentGameMode());
}

// Avoids fractions while counting: halfway from 10 to 15 is 12.5 and shows as 13.
double PraloCurrencyLabel::Counted(double value) const {
    return std::round(value);
}

void PraloResourceLabel::Describe(Fields& fields) {
    BalanceLabel::Describe(fields);
    fields("ResourceKey", ResourceKey);
}

void PraloResourceLabel::OnEnable() {
    WhileEnabled(DependencyManager::OnSomethingFinished, &PraloResourceLabel::CheckLoader);
    WhileEnabled(ResourceManager::OnResourceBalanceChanged, &PraloResourceLabel::UpdateLabel);
    if (const auto resources = ResourceManager::Instance(); resources && resources->IsLoaded)
        InitializeLabel();
}

void PraloResourceLabel::CheckLoader(const std::string& id) {
    // The event reports other start-up steps as well, so the id must match.
    if (const auto resources = ResourceManager::Instance(); resources && resources->Id == id)
        InitializeLabel();
    // That step empties the wallet, without an event, when it finishes an advance that was cut short.
    if (const auto reset = SoftResetManager::Instance(); reset && reset->Id == id) InitializeLabel();
}

void PraloResourceLabel::UpdateLabel(const std::string& resourceName, double amount) {
    if (resourceName == ResourceKey) BalanceChanged(amount);
}

double PraloResourceLabel::Balance() const {
    return ResourceManager::Instance()->GetResourceAmount(ResourceKey);
}
