/*
 * Registers types from the lowest layer up: SDK, factory, then meta.
 */
#include "game/types.h"

#include "sdk/types.h"

void RegisterGameTypes() {
    TalwickSdk::RegisterSdkTypes();
    RegisterFactoryTypes();
    RegisterMetaTypes();
}
