#include "engine/core/types.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/runtime.h"

namespace Engine {

void RegisterEngineTypes() {
    // One line per topic.
    Types::RegisterComponents<AudioSource>();
}

}  // namespace Engine
