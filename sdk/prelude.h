// Every SDK header includes this, to have the engine's names unqualified.
#pragma once

#include "engine/core/described.h"
#include "engine/core/ordered_map.h"

namespace TalwickSdk {
using namespace Engine;
}  // namespace TalwickSdk
