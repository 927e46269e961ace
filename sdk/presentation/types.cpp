#include "sdk/types.h"

#include "engine/core/types.h"
#include "sdk/prelude.h"
#include "sdk/presentation/audio/audio_action.h"
#include "sdk/presentation/audio/audio_element.h"
#include "sdk/presentation/audio/audio_group.h"
#include "sdk/presentation/audio/audio_manager.h"
#include "sdk/presentation/layout/layout_groups.h"
#include "sdk/presentation/layout/safe_area.h"

namespace TalwickSdk {

void RegisterPresentationTypes() {
    // One line per topic.
    Types::RegisterComponents<AudioAction, AudioElement, AudioGroup, AudioManager>();
    Types::RegisterComponents<HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup>();
    Types::RegisterComponents<SafeArea, SafeAreaBorder>();
}

}  // namespace TalwickSdk
