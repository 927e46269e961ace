#include "engine/core/random.h"

#include <random>

#include "engine/core/run_state.h"

namespace Engine::Random {

namespace {

/// The standard fixes this engine's output, but not that of its distributions, so those are ours.
struct Generator {
    std::mt19937_64 Next;
};

}  // namespace

void Seed(std::uint64_t seed) {
    RunState<Generator>().Next.seed(seed);
}

std::uint64_t Bits() {
    return RunState<Generator>().Next();
}

int Int(int min, int end) {
    if (end <= min) return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % count));
}

float Float(float min, float max) {
    constexpr std::uint64_t Steps = (1U << 24) - 1;
    return std::lerp(min, max, static_cast<float>(Bits() & Steps) / Steps);
}

double Unit() {
    return static_cast<double>(Bits() >> 11) * 0x1p-53;
}

Vec2 InUnitDisc() {
    const float angle = Float(0, 2 * Pi);
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Float(0, 1));
}

}  // namespace Engine::Random
