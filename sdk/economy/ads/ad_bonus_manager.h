// The bonus for rewarded videos: each one adds a period in which all output is multiplied. It owns the
// "ads" record for as long as its scene; the stacks and their start are in the current mode's player data.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/economy/idle/idle_models.h"
#include "sdk/foundation/startup/singleton.h"

namespace TalwickSdk {

struct AdsModel {
    int MaxAdsStacked = 0;
    /// Seconds per stack.
    int AdBonusDuration = 0;
    float AdBonusMultiplier = 0;
    OrderedMap<std::string, Json> CustomData;

    void Describe(Fields& fields);
};

/// Implemented by the component that schedules local notifications. A scene need not have one.
class INotificationScheduler {
public:
    virtual ~INotificationScheduler() = default;

    virtual bool HasNotification(const std::string& notificationId) const = 0;
    /// Schedules the configured notification of that id, or moves it.
    virtual void SendNotification(const std::string& notificationId, double seconds) = 0;
    virtual void CancelNotification(const std::string& notificationId) = 0;
};

class AdBonusManager : public LoadableSingleton<AdBonusManager> {
public:
    static inline Event<> OnAdStacked;
    /// Stacks were used up, or the bonus ended.
    static inline Event<> OnAdUnstacked;

    void StartLoading() override;

    /// Starts the bonus, or makes it one period longer.
    virtual void AdWatched();
    bool CanWatchMoreAds() const;
    virtual bool IsAdBonusActive() const;
    virtual int GetAmountStackedAds() const;
    int GetMaxAmountOfAds() const { return config_.MaxAdsStacked; }
    float GetAdBonusMultiplier() const { return config_.AdBonusMultiplier; }

    /// Server time; 0 when no bonus was ever started.
    virtual std::int64_t GetBonusExpirationTime() const;
    /// Seconds, negative once it is over; 0 when no bonus was ever started.
    std::int64_t GetBonusTimeRemaining() const;
    int GetTotalBonusDuration() const;

protected:
    void OnEnable() override;

    virtual void TimeTravelApplied(int delta);
    /// Uses up the periods that are over, and looks again a second after the current one ends.
    virtual void CheckIfShouldUnstack();
    virtual void OfflineFinished(const ResourceTable& amountGenerated, std::int64_t timeOffline);
    /// Does nothing while the modifier is applied.
    virtual void AddAdBonusModifier();
    virtual void RemoveAdBonusModifier();
    virtual Routine WaitUntilCheckUnstack(float seconds);
    virtual void ScheduleNoAdsNotification();

    AdsModel config_;

private:
    void ScheduleExpiryNotification();
    void ForgetLaterStart();

    Ref<INotificationScheduler> notifications_;
    bool configured_ = false;
};

}  // namespace TalwickSdk
