#include "sdk/types.h"

#include "engine/core/types.h"
#include "sdk/prelude.h"
#include "sdk/presentation/audio/audio_action.h"
#include "sdk/presentation/audio/audio_element.h"
#include "sdk/presentation/audio/audio_group.h"
#include "sdk/presentation/audio/audio_manager.h"

namespace TalwickSdk {

void RegisterPresentationTypes() {
    // One line per topic.
    Types::RegisterComponents<AudioAction, AudioElement, AudioGroup, AudioManager>();
}

}  // namespace TalwickSdk
