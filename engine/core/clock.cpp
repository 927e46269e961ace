/*
 * Holds one set of clocks for the run. BeginFrame moves them and stores both deltas; the readers
 * only return or add up what is stored.
 */
#include "engine/core/clock.h"

#include <algorithm>

#include "engine/core/run_state.h"

namespace Engine::Time {

namespace {

/// After a longer stall the game goes on from where it was instead of leaping.
constexpr double LongestFrame = 1.0 / 3;

struct Clocks {
    double Game = 0;
    double Real = 0;
    double UtcAtStart = 0;
    float Delta = 0;
    float UnscaledDelta = 0;
    float Scale = 1;
    std::int64_t Frames = 0;
};

Clocks& State() {
    return RunState<Clocks>();
}

}  // namespace

double Now() {
    return State().Game;
}

float Delta() {
    return State().Delta;
}

double Real() {
    return State().Real;
}

float UnscaledDelta() {
    return State().UnscaledDelta;
}

double Utc() {
    return State().UtcAtStart + State().Real;
}

std::int64_t FrameCount() {
    return State().Frames;
}

float Scale() {
    return State().Scale;
}

void SetScale(float scale) {
    // A negative scale becomes 0, and so does NaN, because it loses the comparison inside max.
    State().Scale = std::max(0.0F, scale);
}

void BeginFrame(double realSeconds) {
    Clocks& clocks = State();
    // The cap comes before the scale: a 1-second stall at scale 2 adds 2/3 of a second to Game,
    // but the whole second to Real.
    const double gameSeconds = std::min(realSeconds, LongestFrame) * clocks.Scale;
    clocks.Real += realSeconds;
    clocks.Game += gameSeconds;
    clocks.UnscaledDelta = static_cast<float>(realSeconds);
    clocks.Delta = static_cast<float>(gameSeconds);
    ++clocks.Frames;
}

void Skip(double realSeconds) {
    State().Real += realSeconds;
}

void SetUtc(double unixSeconds) {
    // Stored as an offset, so that Utc moves on with Real: 1000 set when Real is 10 stores 990.
    State().UtcAtStart = unixSeconds - State().Real;
}

}  // namespace Engine::Time
