// The only clocks. The host moves them through the Runtime, and they stand still within a frame.
#pragma once

#include <cstdint>

namespace Engine::Time {

/// Game seconds since the run began: scaled, and not counting pauses or long stalls.
double Now();
float Delta();

/// Real seconds since the run began, counting pauses and machine sleep.
double Real();
float UnscaledDelta();

/// The device's clock in Unix seconds. The player can set it, so it may jump either way.
double Utc();

std::int64_t FrameCount();

float Scale();
void SetScale(float scale);

/// For the Runtime. `Skip` moves the real clocks alone.
void BeginFrame(double realSeconds);
void Skip(double realSeconds);
void SetUtc(double unixSeconds);

}  // namespace Engine::Time
