/*
 * Answers configured conditions from the live state of the managers. Describe binds the configured
 * fields, and Check reads the current value on each call and hands it to Compare, mostly as the
 * left operand with the configured value on the right. Nothing is cached, so an answer can change
 * between two calls. Checks with a GameMode for stored data pass it through Resolve first.
 */
#include "sdk/foundation/prerequisites/prerequisites.h"

#include "engine/core/fields.h"
#include "sdk/economy/idle/idle_user_manager.h"
#include "sdk/foundation/helpers/time_helper.h"
#include "sdk/foundation/player/player_manager.h"
#include "sdk/foundation/scenes/talwick_scene_manager.h"
#include "sdk/live/shop/shop_manager.h"
#include "sdk/presentation/tutorials/tutorials_manager.h"

namespace TalwickSdk {

using ComparisonHelper::Compare;
using GameModeManager::Resolve;

void IdleLevelPrereq::Describe(Fields& fields) {
    fields("Level", Level);
    fields("Comparison", Comparison);
    fields("CheckMax", CheckMax);
}

bool IdleLevelPrereq::Check() const {
    const auto level = IdleUserManager::Instance()->GetSavedStat("level", GameModeConstants::NONE);
    // A stat that was never saved counts as level 0. Fractions are cut off before comparing, so
    // 4.9 does not satisfy "ge" 5.
    return Compare(level ? Truncate(CheckMax ? level->LifeMax : level->Game) : 0, Level, Comparison);
}

// The counter check and both timer checks read these same fields; they differ in what they look up
// by Key.
void KeyedAmountPrereq::Describe(Fields& fields) {
    fields("Key", Key);
    fields("Amount", Amount);
    fields("Comparison", Comparison);
    fields("GameMode", GameMode);
}

bool CounterPrereq::Check() const {
    return Compare(PlayerManager::Instance()->GetCounter(Key, Resolve(GameMode)), Amount, Comparison);
}

// Compares the stored time itself, while TimerPrereq compares the seconds since then. For a timer
// set at 1,000 and a clock at 1,600, this one tests 1,000 and the other 600.
bool StartTimerPrereq::Check() const {
    const std::int64_t start = PlayerManager::Instance()->GetTimer(Key, Resolve(GameMode));
    return Compare(start, std::int64_t{Amount}, Comparison);
}

bool TimerPrereq::Check() const {
    const std::int64_t start = PlayerManager::Instance()->GetTimer(Key, Resolve(GameMode));
    // Amount is widened because a 64-bit value next to an int would leave the choice of Compare
    // overload ambiguous.
    return Compare(TimeHelper::GetTimeElapsedSinceEvent(start), std::int64_t{Amount}, Comparison);
}

void CurrencyPrereq::Describe(Fields& fields) {
    fields("Currency", Currency);
    fields("Amount", Amount);
    fields("Comparison", Comparison);
    fields("GameMode", GameMode);
}

bool CurrencyPrereq::Check() const {
    const int balance = PlayerManager::Instance()->GetCurrencyBalance(Currency, Resolve(GameMode));
    return Compare(balance, Amount, Comparison);
}

void FlagPrereq::Describe(Fields& fields) {
    fields("Key", Key);
    fields("Value", Value);
    fields("GameMode", GameMode);
    fields("Comparison", Comparison);
}

bool FlagPrereq::Check() const {
    return Compare(PlayerManager::Instance()->GetFlag(Key, Resolve(GameMode)), Value, Comparison);
}

void GameModePrereq::Describe(Fields& fields) {
    fields("GameMode", GameMode);
    fields("Comparison", Comparison);
}

bool GameModePrereq::Check() const {
    // Here GameMode is the value to compare with, so it is used as configured, without Resolve.
    return Compare(GameModeManager::CurrentGameMode(), GameMode, Comparison);
}

void LastSceneLoadedPrereq::Describe(Fields& fields) {
    fields("SceneName", SceneName);
    fields("Comparison", Comparison);
}

bool LastSceneLoadedPrereq::Check() const {
    return Compare(TalwickSceneManager::LastScene(), SceneName, Comparison);
}

void TimePrereq::Describe(Fields& fields) {
    fields("Date", Date);
    fields("Comparison", Comparison);
}

bool TimePrereq::Check() const {
    const auto date = TimeHelper::ParseDate(Date);
    // The configured date is the left operand and the present the right. "gt" therefore holds
    // while the date lies ahead, and "le" from the date on. A date that cannot be parsed gives
    // false whatever the operator.
    return date && Compare(TimeHelper::ToUnixTime(*date), TimeHelper::GetTimeInServer(), Comparison);
}

void SubscriptionPrereq::Describe(Fields& fields) {
    fields("Subscribed", Subscribed);
    fields("ItemName", ItemName);
}

bool SubscriptionPrereq::Check() const {
    const auto shop = ShopManager::Instance();
    // No shop counts as not subscribed, so the check then passes when Subscribed is false.
    return (shop && shop->HasExistingSubscriptionForGroup(ItemName)) == Subscribed;
}

void TutorialFinishedPrereq::Describe(Fields& fields) {
    fields("TutorialId", TutorialId);
    fields("IsFinised", IsFinised);
}

bool TutorialFinishedPrereq::Check() const {
    const auto tutorials = TutorialsManager::Instance();
    const TutorialHandler* tutorial = tutorials ? tutorials->GetTutorial(TutorialId) : nullptr;
    // An unknown tutorial, or no manager, fails the check even when IsFinised is false; it does
    // not count as unfinished.
    return tutorial != nullptr && tutorial->IsCompleted() == IsFinised;
}

}  // namespace TalwickSdk
