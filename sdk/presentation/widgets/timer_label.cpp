/*
 * Works out the time left from the server's clock on every tick instead of counting ticks, so a
 * late or missed tick costs no accuracy. StartTimer and OnEnable start the ticking, and Tick ends
 * in StopTimer when the time is up.
 */
#include "sdk/presentation/widgets/timer_label.h"

#include "engine/core/fields.h"
#include "engine/ui/text.h"
#include "sdk/foundation/formatters/format_helper.h"
#include "sdk/foundation/helpers/time_helper.h"

namespace TalwickSdk {

void TimerLabel::Describe(Fields& fields) {
    fields("TimeLabel", TimeLabel);
    fields("TimeFormatterName", TimeFormatterName);
    fields("TextIfNotRunning", TextIfNotRunning);
    fields("Prefix", Prefix);
    fields("Suffix", Suffix);
}

void TimerLabel::StartTimer(std::int64_t duration, std::function<void()> endTimerDelegate, int totalDuration,
                            std::function<void()> updateTimerDelegate) {
    duration_ = duration;
    totalDuration_ = totalDuration;
    endTimerDelegate_ = std::move(endTimerDelegate);
    updateTimerDelegate_ = std::move(updateTimerDelegate);
    startedTime_ = TimeHelper::GetTimeInServer();
    timerRunning_ = true;
    // On an inactive object the countdown only notes its start; OnEnable begins the ticks.
    if (Owner().ActiveInHierarchy()) RestartTicking();
}

void TimerLabel::StopTimer() {
    ticking_.Stop();
    timerRunning_ = false;
    updateTimerDelegate_ = {};
    // Needs timerRunning_ to be false already, or it would write nothing.
    UpdateTextIfNotRunning();
    // Emptied before the call, so it runs once, and a timer started inside it keeps its own end
    // callback.
    if (const auto ended = std::exchange(endTimerDelegate_, {})) ended();
}

void TimerLabel::OnEnable() {
    if (timerRunning_) RestartTicking();
}

void TimerLabel::OnStart() {
    // Leaves the label alone if a timer was started before this.
    UpdateTextIfNotRunning();
}

void TimerLabel::RestartTicking() {
    ticking_.Stop();
    // The handle is stored before the first tick, whose callbacks may stop or restart the timer.
    ticking_ = StartRoutine(TickEverySecond());
    Tick();
}

Routine TimerLabel::TickEverySecond() {
    // Has no exit of its own; stopping ticking_ ends it.
    while (true) {
        co_await Seconds(1);
        Tick();
    }
}

void TimerLabel::Tick() {
    timeLeft_ = duration_ - TimeHelper::GetTimeElapsedSinceEvent(startedTime_);
    // The tick that finds the time used up stops here, without an update callback.
    if (timeLeft_ <= 0) return StopTimer();

    TimeLeftUpdated();
    if (TimeLabel) {
        TimeLabel->SetText(Prefix + FormatHelper::Instance()->FormatTimer(timeLeft_, TimeFormatterName) +
                           Suffix);
    }
    // With 60 seconds left of a 90 second timer and a total of 120, the share is 0.5; with a total
    // of 0 it is 60 / 90, about 0.67.
    const std::int64_t total = totalDuration_ != 0 ? totalDuration_ : duration_;
    PercentageLeft = total != 0 ? static_cast<float>(timeLeft_) / static_cast<float>(total) : 0;
    // A copy, since the callback may replace itself.
    if (const auto updated = updateTimerDelegate_) updated();
}

void TimerLabel::UpdateTextIfNotRunning() {
    // Without a replacement text the label keeps what it showed last.
    if (!timerRunning_ && TimeLabel && !TextIfNotRunning.empty()) TimeLabel->SetText(TextIfNotRunning);
}

}  // namespace TalwickSdk
