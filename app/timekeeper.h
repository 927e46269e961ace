// Turns readings of the machine's clocks into an application's frames, pauses and resumes, so that every
// real second reaches the game exactly once. It must not outlive the application.
#pragma once

#include "platform/device/system_clock.h"

namespace App {

class Application;

class Timekeeper {
public:
    Timekeeper(Application& application, const Platform::ClockReading& start)
        : application_(application), last_(start) {}

    /// Runs one frame, unless the game is hidden. Nothing can be told to a game whose machine is asleep, so
    /// a sleep is delivered afterwards: a pause with the clocks as they were, then a resume.
    void Advance(const Platform::ClockReading& now, bool hidden);

private:
    Application& application_;
    /// The moment that the game's clocks show.
    Platform::ClockReading last_;
};

}  // namespace App
