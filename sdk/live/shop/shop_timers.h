// The timers that refill the shop's stock. Each belongs to one section or item of the catalogue, and keeps
// its state in the player's data of the current mode, under that entry's id. Times are server seconds.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/event.h"
#include "sdk/prelude.h"

namespace TalwickSdk {

struct ShopItemModel;

/// Each period begins with the refresh that ended the one before.
class ShopTimer : public Described {
public:
    static inline Event<std::string> OnTimerStarted;

    int Duration = 0;

    void Describe(Fields& fields) override;

    /// One that cannot is dropped when the catalogue is read.
    virtual bool CanRun() const { return true; }
    virtual void InitTimer(const std::string& id);
    virtual std::int64_t GetRemainingTime() const;
    /// Whether or not the timer is active.
    virtual std::int64_t GetRemainingTime(const std::string& id);
    virtual void StartTimer();
    virtual void EndTimer() {}
    /// True when a period has ended, and the stock is to be refilled. A period is never left longer to run
    /// than its Duration.
    virtual bool UpdateTimer(const std::string& id);
    /// The shop tells its timers of every purchase.
    virtual void Activate(const ShopItemModel& /*purchased*/) {}

protected:
    void StartAt(std::int64_t startTime);

    /// Empty until the entry has been on sale.
    std::string id_;

private:
    std::int64_t startTime_ = 0;
};

/// Its periods end at StartingTime (UTC) and whole multiples of Duration after it.
class DaytimeShopTimer : public ShopTimer {
public:
    /// A date and time, of which only the time counts.
    std::string StartingTime;

    void Describe(Fields& fields) override;
    bool CanRun() const override { return Duration > 0; }
    void StartTimer() override;
};

/// Runs from the latest purchase that it watches for. Until there is one, the stock stays full.
class ActionShopTimer : public ShopTimer {
public:
    using ShopTimer::GetRemainingTime;

    void InitTimer(const std::string& id) override;
    std::int64_t GetRemainingTime() const override;
    void StartTimer() override;
    void EndTimer() override { SetActivated(false); }
    void Activate(const ShopItemModel& purchased) override;
    virtual bool IsTimerActive() const { return activated_; }

protected:
    virtual bool Watches(const ShopItemModel& item) const = 0;

private:
    void SetActivated(bool activated);

    bool activated_ = false;
};

class PurchaseItemShopTimer : public ActionShopTimer {
public:
    std::string ItemId;

    void Describe(Fields& fields) override;

protected:
    bool Watches(const ShopItemModel& item) const override;
};

class PurchaseSectionShopTimer : public ActionShopTimer {
public:
    std::string SectionId;

    void Describe(Fields& fields) override;

protected:
    bool Watches(const ShopItemModel& item) const override;
};

}  // namespace TalwickSdk
