// Owns the events' configuration and the choice of the active event, made once when the step loads. It
// maps configuration keys while the player is in the event, and sends them back when it ends. The
// events it hands out are good until it loads again or is destroyed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/foundation/startup/singleton.h"
#include "sdk/live/events/limited_time_event_model.h"

namespace TalwickSdk {

class LimitedTimeEventsManager : public LoadableSingleton<LimitedTimeEventsManager> {
public:
    /// The first time the player enters an event.
    static inline Event<> OnNewEventStarted;

    /// The title-data key to read for `key` in the current mode; `key` itself in a scene without events.
    static std::string MapKey(const std::string& key);

    void StartLoading() override;

    /// Null when no event was open at start-up.
    const LimitedTimeEventModel* ActiveEvent() const { return activeEvent_; }
    /// In an event: its entry for `key`, or without `fromConfiguration` "<key>_<event name>".
    std::string GetConfigurationMapping(const std::string& key, bool fromConfiguration) const;

    virtual PrerequisiteList GetUnlockPrerequisites() const;
    virtual bool AreEventsLocked() const;

    /// The first event that has not ended, which may be running; null if there is none.
    const LimitedTimeEventModel* GetUpcomingEventModel() const;
    /// Seconds, negative once the moment has passed; -1 when there is no such moment.
    std::int64_t GetTimeUntilEventEnds(const LimitedTimeEventModel& event) const;
    std::int64_t GetTimeUntilActiveEventEnds() const;
    std::int64_t GetTimeUntilNextEventStarts() const;
    bool IsEventOver(const LimitedTimeEventModel& event) const;

    /// Events that are over, in which the player reached a level and has not taken the reward.
    std::vector<const LimitedTimeEventModel*> GetEventsNotCollected() const;
    void TrackEventCompleted() const;
    /// Drops the player's partitions of events that lie EventDifferenceToKeep or more behind.
    void SeeIfShouldPruneEvents();

protected:
    void OnEnable() override;

    virtual void GameModeChanged(const std::string& newGameMode);
    virtual void NewEventStarted();
    virtual void CheckActiveEvent();

    LimitedTimeEventsModel config_;
    const LimitedTimeEventModel* activeEvent_ = nullptr;

private:
    void ReportFirstEntry();
    void WatchForEnd();
    Routine CheckIfEventOver();

    RoutineHandle endWatch_;
};

}  // namespace TalwickSdk
