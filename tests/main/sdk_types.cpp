/*
 * Registers the SDK's types alone, for tests without the game.
 */
#include "sdk/types.h"

void RegisterTypesUnderTest() {
    TalwickSdk::RegisterSdkTypes();
}
