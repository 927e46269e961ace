/*
 * Draws from Random in bulk and checks the extremes, then tries ranges that are empty, reversed or
 * nearly as wide as an int allows.
 */
#include "engine/core/random.h"

#include <set>

#include "tests/support/engine_test.h"

namespace Engine {
namespace {

using RandomTest = EngineTest;

TEST_F(RandomTest, DiceStayInTheirRanges) {
    std::set<int> faces;
    float lowest = 1;
    float highest = 0;
    for (int roll = 0; roll < 2000; ++roll) {
        faces.insert(Random::Int(-1, 2));
        const float share = Random::Float(0.25F, 0.5F);
        lowest = std::min(lowest, share);
        highest = std::max(highest, share);
        ASSERT_LE(glm::length(Random::InUnitDisc()), 1.0F);
        const double unit = Random::Unit();
        ASSERT_TRUE(unit >= 0 && unit < 1) << unit;
    }
    // Int leaves its upper bound out, so 2 must not turn up.
    EXPECT_EQ(faces, (std::set{-1, 0, 1}));
    EXPECT_GE(lowest, 0.25F);
    EXPECT_LE(highest, 0.5F);
    EXPECT_LT(highest - lowest, 0.25F);
    EXPECT_GT(highest - lowest, 0.24F);

    EXPECT_EQ(Random::Int(4, 4), 4);
    // A reversed range counts as empty and gives its first bound.
    EXPECT_EQ(Random::Int(4, -9), 4);
    EXPECT_EQ(Random::Float(3, 3), 3);
    // The width, 4294967295, is more than a signed 32-bit int can hold.
    EXPECT_LT(Random::Int(INT32_MIN, INT32_MAX), INT32_MAX);
}

}  // namespace
}  // namespace Engine
