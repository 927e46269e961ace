#pragma once

#include <cstddef>
#include <span>

namespace TalwickSdk {

/// The index of the first weight at which the running share of the total reaches `roll`, which is from 0
/// to 1. When rounding leaves the roll unreached, or the weights sum to nothing, it is the first.
std::size_t DrawByWeight(std::span<const float> weights, float roll);

}  // namespace TalwickSdk
