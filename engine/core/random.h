// The only source of chance. A run repeats from its seed, on every platform.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace Engine::Random {

void Seed(std::uint64_t seed);

std::uint64_t Bits();
/// From `min` up to but not including `end`; `min` when that leaves nothing.
int Int(int min, int end);
/// Both ends included.
float Float(float min, float max);
/// From 0 up to but not including 1.
double Unit();
Vec2 InUnitDisc();

}  // namespace Engine::Random
