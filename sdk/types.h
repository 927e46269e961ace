#pragma once

namespace TalwickSdk {

/// Makes the SDK's components and records, and the engine's, known to content and saves.
void RegisterSdkTypes();

void RegisterFoundationTypes();
void RegisterEconomyTypes();
void RegisterPresentationTypes();
void RegisterLiveTypes();

}  // namespace TalwickSdk
