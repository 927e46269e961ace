/*
 * Reads three POSIX clocks in turn, not at one instant, each as seconds with the nanoseconds as
 * the fraction.
 */
#include "platform/device/system_clock.h"

#include <ctime>

namespace Platform {
namespace {

double SecondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

}  // namespace

ClockReading ReadSystemClock() {
    return {SecondsOn(CLOCK_MONOTONIC), SecondsOn(CLOCK_BOOTTIME), SecondsOn(CLOCK_REALTIME)};
}

}  // namespace Platform
