#include "engine/core/types.h"

#include "engine/scene/runtime.h"

namespace Engine {

void RegisterEngineTypes() {
    // One line per topic.
}

}  // namespace Engine
