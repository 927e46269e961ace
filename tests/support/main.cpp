/*
 * Registers the game's types before any test runs.
 */
#include <gmock/gmock.h>

#include "game/types.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    RegisterGameTypes();
    return RUN_ALL_TESTS();
}
