/*
 * Registers the engine's types first, then the SDK's four groups in a fixed order.
 */
#include "sdk/types.h"

#include "engine/scene/runtime.h"

namespace TalwickSdk {

void RegisterSdkTypes() {
    Engine::RegisterEngineTypes();
    RegisterFoundationTypes();
    RegisterEconomyTypes();
    RegisterPresentationTypes();
    RegisterLiveTypes();
}

}  // namespace TalwickSdk
