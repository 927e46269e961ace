// The machine's clocks, for the application's frame loop. Game code asks Engine::Time instead.
#pragma once

namespace Platform {

// All in seconds; the first two from an arbitrary start.
struct ClockReading {
    // Stands still while the machine sleeps.
    double Awake = 0;
    // Counts through sleep.
    double Total = 0;
    // Unix time, which the player can set.
    double Utc = 0;
};

ClockReading ReadSystemClock();

}  // namespace Platform
