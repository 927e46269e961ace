#include "sdk/types.h"

#include "engine/core/types.h"
#include "sdk/prelude.h"
#include "sdk/presentation/audio/audio_action.h"
#include "sdk/presentation/audio/audio_element.h"
#include "sdk/presentation/audio/audio_group.h"
#include "sdk/presentation/audio/audio_manager.h"
#include "sdk/presentation/audio/tap_sound.h"
#include "sdk/presentation/layout/layout_groups.h"
#include "sdk/presentation/layout/safe_area.h"
#include "sdk/presentation/localization/ui_localize.h"
#include "sdk/presentation/panels/panel_game_object.h"
#include "sdk/presentation/panels/panels_manager.h"
#include "sdk/presentation/sprites/sprite_loaders.h"
#include "sdk/presentation/sprites/sprite_manager.h"

namespace TalwickSdk {

void RegisterPresentationTypes() {
    // One line per topic.
    Types::RegisterComponents<AudioAction, AudioElement, AudioGroup, AudioManager, TapSound>();
    Types::RegisterComponents<HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup>();
    Types::RegisterComponents<SafeArea, SafeAreaBorder>();
    Types::RegisterComponents<LocalizationLoader, UILocalize>();
    Types::RegisterComponents<PanelAnimatorGameObject, PanelGameObject, PanelsManager>();
    Types::RegisterComponents<RemoteSpritesLoader, SpriteLoader, SpriteManager>();
    Types::RegisterComponents<DynamicSpriteLoader, DynamicSpriteLoaderUI>();
}

}  // namespace TalwickSdk
