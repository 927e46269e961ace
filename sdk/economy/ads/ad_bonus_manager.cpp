/*
 * Tracks a timed output bonus through two saved values, a count of stacks and one start time; the
 * expiry is the start plus the count times the period. AdWatched raises the count and, for the
 * first stack, sets the start, applies the modifier and starts a waiting routine. That routine
 * ends in CheckIfShouldUnstack, which takes off used periods and starts the next wait, or ends the
 * bonus. After a load, OfflineFinished takes up a saved bonus again.
 */
#include "sdk/economy/ads/ad_bonus_manager.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "sdk/economy/idle/idle_user_manager.h"
#include "sdk/economy/modifiers/gameplay_modifiers_manager.h"
#include "sdk/economy/production/resource_generation_manager.h"
#include "sdk/foundation/helpers/config_helper.h"
#include "sdk/foundation/helpers/time_helper.h"
#include "sdk/foundation/helpers/wrapping.h"
#include "sdk/foundation/player/player_manager.h"
#include "sdk/live/events/limited_time_events_manager.h"

namespace TalwickSdk {
namespace {

using CountersConstants::ADS_STACKED;
using GameModeManager::CurrentGameMode;
using TimersConstants::ADS_STARTED;

constexpr const char* BonusExpiresNotification = "AdBonusExpires";
constexpr const char* NoBonusNotification = "NoAdBonus";

}  // namespace

void AdsModel::Describe(Fields& fields) {
    fields("MaxAdsStacked", MaxAdsStacked);
    fields("AdBonusDuration", AdBonusDuration);
    fields("AdBonusMultiplier", AdBonusMultiplier);
    fields("CustomData", CustomData);
}

void AdBonusManager::OnEnable() {
    LoadableSingleton::OnEnable();
    WhileEnabled(PlayerManager::OnTimeTravelApplied, &AdBonusManager::TimeTravelApplied);
    WhileEnabled(ResourceGenerationManager::OnProcessOfflineFinished, &AdBonusManager::OfflineFinished);
    WhileEnabled(IdleUserManager::OnIdleUserSaved, &AdBonusManager::ScheduleNoAdsNotification);
}

void AdBonusManager::StartLoading() {
    // Found before anything is scheduled: without a scheduler, the notification steps below and
    // later do nothing.
    notifications_ = Scenes::Root().GetInChildren<INotificationScheduler>();
    const auto config = ConfigHelper::LoadConfig<AdsModel>(LimitedTimeEventsManager::MapKey("ads"));
    configured_ = config.has_value();
    // Without a record all values are 0, so CanWatchMoreAds compares 0 < 0 and refuses, while
    // loading still finishes.
    config_ = config.value_or(AdsModel{});

    ForgetLaterStart();
    if (GetAmountStackedAds() > 0) {
        ScheduleExpiryNotification();
    } else if (notifications_) {
        notifications_->SendNotification(NoBonusNotification, 0);
    }
    FinishedLoading(true);
}

void AdBonusManager::AdWatched() {
    if (!CanWatchMoreAds()) {
        Log::Warning("Player is trying to watch ads, but he can't watch any more");
        return;
    }
    PlayerManager& player = *PlayerManager::Instance();
    // Only the first stack sets the start and begins a wait. Later ones move the expiry, and the
    // running wait finds the longer bonus when it checks.
    if (GetAmountStackedAds() == 0) {
        player.SetTimer(ADS_STARTED, TimeHelper::GetTimeInServer(), CurrentGameMode(), false);
        AddAdBonusModifier();
        StartRoutine(WaitUntilCheckUnstack(static_cast<float>(config_.AdBonusDuration) + 1));
    }
    player.SetCounter(ADS_STACKED, 1, CurrentGameMode(), true);
    // Must follow the counter, from which the remaining time is derived; the notification then
    // moves to the new end.
    ScheduleExpiryNotification();
    OnAdStacked.Raise();
}

bool AdBonusManager::CanWatchMoreAds() const {
    return GetAmountStackedAds() < GetMaxAmountOfAds();
}

bool AdBonusManager::IsAdBonusActive() const {
    // The start stays saved after a bonus ends, so with no stacks it is itself the expiry. If the
    // clock has gone back, that lies ahead and leaves time remaining, which is why the duration is
    // tested too.
    return GetTotalBonusDuration() > 0 && GetBonusTimeRemaining() > 0;
}

int AdBonusManager::GetAmountStackedAds() const {
    return PlayerManager::Instance()->GetCounter(ADS_STACKED, CurrentGameMode());
}

std::int64_t AdBonusManager::GetBonusExpirationTime() const {
    const std::int64_t started = PlayerManager::Instance()->GetTimer(ADS_STARTED, CurrentGameMode());
    // A start of 1000 with 2 stacks of 600 seconds gives 2200.
    return started > 0 ? WrappingAdd(started, GetTotalBonusDuration()) : 0;
}

std::int64_t AdBonusManager::GetBonusTimeRemaining() const {
    const std::int64_t expiry = GetBonusExpirationTime();
    return expiry > 0 ? TimeHelper::GetTimeRemainingUntilEvent(expiry) : 0;
}

int AdBonusManager::GetTotalBonusDuration() const {
    return WrappingMultiply(config_.AdBonusDuration, GetAmountStackedAds());
}

void AdBonusManager::TimeTravelApplied(int /*delta*/) {
    CancelCalls();
    // Starts a new wait for whatever is left of the bonus at the changed time.
    CheckIfShouldUnstack();
}

void AdBonusManager::OfflineFinished(const ResourceTable& /*amountGenerated*/, std::int64_t /*timeOffline*/) {
    // StartLoading neither applies the modifier nor starts a wait, so a bonus saved earlier gets
    // both here.
    if (IsAdBonusActive()) AddAdBonusModifier();
    CheckIfShouldUnstack();
}

void AdBonusManager::CheckIfShouldUnstack() {
    // Without a record the period is 0, which would end the bonus below; counting no stacks leaves
    // the saved ones alone.
    const int stacks = configured_ ? GetAmountStackedAds() : 0;
    if (stacks <= 0) return;

    // Must come before the remaining time is read: with a start of 5000, a clock at 4000 and one
    // stack of 600, that would be 1600 instead of 600.
    ForgetLaterStart();
    PlayerManager& player = *PlayerManager::Instance();
    const std::int64_t remaining = GetBonusTimeRemaining();
    // The test of the period also keeps the division below from dividing by 0.
    if (remaining < 0 || config_.AdBonusDuration <= 0) {
        player.SetCounter(ADS_STACKED, 0, CurrentGameMode(), false);
        RemoveAdBonusModifier();
        OnAdUnstacked.Raise();
        return;
    }

    const std::int64_t period = config_.AdBonusDuration;
    // Keeps the whole periods ahead and the current one. With 3 stacks of 600 from 1000, at 1700
    // there remain 1100 seconds: 3 - 1 - 1 = 1 period is over. The count drops to 2 and the start
    // moves to 1600, so the expiry stays 2800. Right after a start the result is -1, hence the
    // test for more than 0.
    const std::int64_t periodsOver = stacks - remaining / period - 1;
    if (periodsOver > 0) {
        player.SetCounter(ADS_STACKED, -static_cast<int>(periodsOver), CurrentGameMode(), true);
        player.SetTimer(ADS_STARTED, period * periodsOver, CurrentGameMode(), true);
        OnAdUnstacked.Raise();
    }
    // The extra second steps past the boundary: with exactly 1200 of 1800 seconds left, the sum
    // above still finds no period over, and one second later it finds one. In the example the wait
    // is 1100 % 600 + 1 = 501 seconds.
    if (GetBonusExpirationTime() > 0)
        StartRoutine(WaitUntilCheckUnstack(static_cast<float>(remaining % period + 1)));
}

// A start after now was saved while the clock stood later, as when the device's clock has gone back since.
// The stacks held then run from now, so that the bonus lasts no longer than they do.
void AdBonusManager::ForgetLaterStart() {
    PlayerManager& player = *PlayerManager::Instance();
    const std::int64_t now = TimeHelper::GetTimeInServer();
    if (player.GetTimer(ADS_STARTED, CurrentGameMode()) > now)
        player.SetTimer(ADS_STARTED, now, CurrentGameMode(), false);
}

Routine AdBonusManager::WaitUntilCheckUnstack(float seconds) {
    // The elapsed time is taken from the server clock at each step, not by counting steps, so a
    // jump in that clock is noticed at the next one.
    const std::int64_t start = TimeHelper::GetTimeInServer();
    while (static_cast<float>(TimeHelper::GetTimeElapsedSinceEvent(start)) < seconds) co_await Seconds(1);
    CheckIfShouldUnstack();
}

void AdBonusManager::AddAdBonusModifier() {
    GameplayModifiersManager& modifiers = *GameplayModifiersManager::Instance();
    // More stacks lengthen the bonus but do not multiply it again, so one modifier with this tag
    // is enough.
    if (modifiers.HasModifierWithTag(ModifierTags::AdBonus)) return;

    auto bonus = std::make_shared<AllGeneratorBonusMultiplier>();
    bonus->Group = ModifierTags::AdBonus;
    bonus->Tag = ModifierTags::AdBonus;
    bonus->Multiplier = config_.AdBonusMultiplier;
    modifiers.ApplyGameplayModifier(bonus);
}

void AdBonusManager::RemoveAdBonusModifier() {
    GameplayModifiersManager::Instance()->RemoveGameplayModifiersWithTag(ModifierTags::AdBonus);
}

void AdBonusManager::ScheduleExpiryNotification() {
    if (notifications_)
        notifications_->SendNotification(BonusExpiresNotification,
                                         static_cast<double>(GetBonusTimeRemaining()));
}

void AdBonusManager::ScheduleNoAdsNotification() {
    if (!notifications_) return;
    // Runs at each idle user save, so the reminder is sent again while there are no stacks and
    // withdrawn once there is one.
    if (GetAmountStackedAds() <= 0) {
        notifications_->SendNotification(NoBonusNotification, 0);
    } else if (notifications_->HasNotification(NoBonusNotification)) {
        notifications_->CancelNotification(NoBonusNotification);
    }
}

}  // namespace TalwickSdk
