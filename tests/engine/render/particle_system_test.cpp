/*
 * Runs particle systems over engine time and counts what is alive, then checks that emitting
 * leaves the shared random sequence where it was.
 */
#include "engine/render/particle_system.h"

#include "engine/core/random.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

using ParticleSystemTest = EngineTest;

TEST_F(ParticleSystemTest, ARoundEmitsItsBurstAndRateThenDiesOut) {
    auto& particles = *Build(R"({"Components": {"ParticleSystem":
        {"Loop": false, "Burst": 5, "Rate": 10, "Duration": 1.05, "StartLifetime": 3, "Speed": 7}}})")
                           .Get<ParticleSystem>();
    Wait(2);
    // A burst of 5 and 1.05 * 10, rounded down to 10, make 15. The last starts at about 1 second
    // and lives 3, so by 4.1 seconds the round is over.
    EXPECT_EQ(particles.ParticleCount(), 15);
    Wait(2.1);
    EXPECT_FALSE(particles.IsPlaying());

    particles.MaxParticles = 3;
    particles.Play();
    Frames();
    EXPECT_EQ(particles.ParticleCount(), 3);
    particles.Owner().SetActive(false);
    EXPECT_FALSE(particles.IsPlaying());
}

TEST_F(ParticleSystemTest, LeavesTheGamesDiceAlone) {
    // The first number after the seed is noted, then the seed is set again so that a single draw
    // by the particles would shift it.
    Random::Seed(7);
    const std::uint64_t expected = Random::Bits();
    Random::Seed(7);
    const auto& particles = Make<ParticleSystem>();
    Wait(1);
    ASSERT_GT(particles.ParticleCount(), 0);
    EXPECT_EQ(Random::Bits(), expected);
}

}  // namespace
}  // namespace Engine
