// Every header of the modules includes this, to have the engine's names unqualified.
#pragma once

#include "engine/core/described.h"
#include "platform/telemetry/properties.h"

namespace QModules {
using namespace Engine;
using Platform::Properties;
}  // namespace QModules
