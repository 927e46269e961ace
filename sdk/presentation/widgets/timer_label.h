// Counts down on server time, once a second. It rests while its object is inactive and catches up after.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "sdk/prelude.h"

namespace Engine {
class Text;
}

namespace TalwickSdk {

class TimerLabel : public Component {
public:
    Ref<Text> TimeLabel;
    std::string TimeFormatterName = "default";
    std::string TextIfNotRunning;
    std::string Prefix;
    std::string Suffix;
    /// From 1 down to 0, as of the last tick.
    float PercentageLeft = 0;

    void Describe(Fields& fields) override;

    /// Replaces a running countdown without calling its end callback. Times are in seconds; PercentageLeft
    /// is measured against `totalDuration`, or against `duration` if that is 0. The first tick runs at once.
    void StartTimer(std::int64_t duration, std::function<void()> endTimerDelegate = {}, int totalDuration = 0,
                    std::function<void()> updateTimerDelegate = {});
    /// Calls the end callback, as running out does. That callback may start the timer again.
    void StopTimer();

    bool IsRunning() const { return timerRunning_; }
    std::int64_t TimeLeft() const { return timeLeft_; }

protected:
    void OnEnable() override;
    void OnStart() override;

    /// On every tick, before the text is written.
    virtual void TimeLeftUpdated() {}

private:
    void RestartTicking();
    Routine TickEverySecond();
    void Tick();
    void UpdateTextIfNotRunning();

    std::function<void()> updateTimerDelegate_;
    std::function<void()> endTimerDelegate_;
    std::int64_t startedTime_ = 0;
    std::int64_t duration_ = 0;
    std::int64_t timeLeft_ = 0;
    std::int64_t totalDuration_ = 0;
    bool timerRunning_ = false;
    RoutineHandle ticking_;
};

}  // namespace TalwickSdk
