/*
 * Works out when stock is refilled from a saved start time, computing the time left on request
 * instead of ticking. UpdateTimer drives it: it loads the state, and once a period is over it
 * calls EndTimer, then StartTimer, and returns true. InitTimer must come first, since it sets the
 * id under which the state is saved. Action timers also keep a flag and stay idle until a purchase
 * they watch for.
 */
#include "sdk/live/shop/shop_timers.h"

#include "engine/core/fields.h"
#include "sdk/foundation/helpers/time_helper.h"
#include "sdk/foundation/player/player_manager.h"
#include "sdk/live/shop/shop_models.h"

namespace TalwickSdk {

using GameModeManager::CurrentGameMode;

void ShopTimer::Describe(Fields& fields) {
    fields("Duration", Duration);
}

void ShopTimer::InitTimer(const std::string& id) {
    id_ = id;
    startTime_ = PlayerManager::Instance()->GetTimer(id, CurrentGameMode());
}

// Zero or less once the period is over: with a Duration of 3600, 600 seconds elapsed leave 3000,
// and 4000 leave -400.
std::int64_t ShopTimer::GetRemainingTime() const {
    return Duration - TimeHelper::GetTimeElapsedSinceEvent(startTime_);
}

std::int64_t ShopTimer::GetRemainingTime(const std::string& id) {
    InitTimer(id);
    // The qualified call skips the override, so an idle action timer gives its plain time here,
    // not 0.
    return ShopTimer::GetRemainingTime();
}

void ShopTimer::StartTimer() {
    StartAt(TimeHelper::GetTimeInServer());
}

void ShopTimer::StartAt(std::int64_t startTime) {
    startTime_ = startTime;
    PlayerManager::Instance()->SetTimer(id_, startTime, CurrentGameMode(), false);
    OnTimerStarted.Raise(id_);
}

bool ShopTimer::UpdateTimer(const std::string& id) {
    InitTimer(id);
    // An idle action timer gives 0 here and so goes on to return true, which is how its stock
    // stays full.
    const std::int64_t remaining = GetRemainingTime();
    // Only a start saved while the clock stood later leaves more than a period to wait, as when the device's
    // clock has gone back since. The period begins again now, and the stock stays as it is.
    if (remaining > Duration) {
        StartTimer();
        return false;
    }
    if (remaining > 0) return false;
    // Ending comes first: it deactivates an action timer, whose StartTimer then does nothing until
    // the next purchase.
    EndTimer();
    StartTimer();
    return true;
}

void DaytimeShopTimer::Describe(Fields& fields) {
    ShopTimer::Describe(fields);
    fields("StartingTime", StartingTime);
}

void DaytimeShopTimer::StartTimer() {
    // Also guards the division by Duration below.
    if (!CanRun()) return;
    const DateTime starting = TimeHelper::ParseDate(StartingTime).value_or(DateTime());
    const auto timeOfDay = starting - std::chrono::floor<std::chrono::days>(starting);
    std::int64_t end = TimeHelper::ToUnixTime(TimeHelper::GetLocalDate() + timeOfDay);
    // A period that ends this very second is over, or a second refresh within it would refill again.
    if (const std::int64_t passed = TimeHelper::GetTimeElapsedSinceEvent(end); passed >= 0) {
        // Moves to the next end still ahead. If the end passed 10000 seconds ago and Duration is
        // 3600, 10000 / 3600 + 1 = 3 periods put it 800 seconds from now.
        end += (passed / Duration + 1) * Duration;
    }
    StartAt(end - Duration);
}

void ActionShopTimer::InitTimer(const std::string& id) {
    ShopTimer::InitTimer(id);
    activated_ = PlayerManager::Instance()->GetFlag(id, CurrentGameMode());
}

std::int64_t ActionShopTimer::GetRemainingTime() const {
    return IsTimerActive() ? ShopTimer::GetRemainingTime() : 0;
}

void ActionShopTimer::StartTimer() {
    if (IsTimerActive()) ShopTimer::StartTimer();
}

void ActionShopTimer::Activate(const ShopItemModel& purchased) {
    // An empty id means there is no key yet to save the state under.
    if (id_.empty() || !Watches(purchased)) return;
    // Must precede StartTimer, which ignores a timer that is not active.
    SetActivated(true);
    StartTimer();
}

void ActionShopTimer::SetActivated(bool activated) {
    activated_ = activated;
    PlayerManager::Instance()->SetFlag(id_, activated, CurrentGameMode());
}

void PurchaseItemShopTimer::Describe(Fields& fields) {
    ActionShopTimer::Describe(fields);
    fields("ItemId", ItemId);
}

bool PurchaseItemShopTimer::Watches(const ShopItemModel& item) const {
    return item.Id == ItemId;
}

void PurchaseSectionShopTimer::Describe(Fields& fields) {
    ActionShopTimer::Describe(fields);
    fields("SectionId", SectionId);
}

bool PurchaseSectionShopTimer::Watches(const ShopItemModel& item) const {
    return item.SectionId == SectionId;
}

}  // namespace TalwickSdk
