/*
 * Posts work from outside and from within other work, and counts what has run after WaitForAll and
 * after the destructor.
 */
#include "engine/core/workers.h"

#include <atomic>
#include <chrono>

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(WorkersTest, WaitingEndsOnlyWhenAllThatWasPostedHasRunAndSoDoesTheEnd) {
    constexpr int Posts = 200;
    std::atomic<int> done = 0;
    {
        // Declared after done and in an inner block, so its destructor finishes while the counter
        // still exists.
        Workers workers(3);
        for (int index = 0; index < Posts; ++index) {
            workers.Post([&] {
                // Work posted by work counts as well.
                workers.Post([&] { ++done; });
                ++done;
            });
        }
        workers.WaitForAll();
        EXPECT_EQ(done, 2 * Posts);
        for (int index = 0; index < Posts; ++index) {
            workers.Post([&] {
                // Keeps work pending when the block ends, so the destructor has something to wait
                // for.
                std::this_thread::sleep_for(std::chrono::microseconds(50));
                ++done;
            });
        }
    }
    EXPECT_EQ(done, 3 * Posts);
}

}  // namespace
}  // namespace Engine
