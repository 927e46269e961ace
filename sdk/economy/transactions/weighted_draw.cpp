/*
 * Draws an index with a chance proportional to its weight.
 */
#include "sdk/economy/transactions/weighted_draw.h"

#include <numeric>

namespace TalwickSdk {

std::size_t DrawByWeight(std::span<const float> weights, float roll) {
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0F);
    if (total == 0) return 0;

    float reached = 0;
    for (std::size_t index = 0; index < weights.size(); ++index) {
        // Weights 1 and 3 reach 0.25 and then 1, so a roll of 0.2 gives 0 and 0.6 gives 1.
        reached += weights[index] / total;
        if (roll <= reached) return index;
    }
    return 0;
}

}  // namespace TalwickSdk
