/*
 * Plays `Sound` once, through group 0, for each Control::OnAnyPressed raised while the component
 * is enabled.
 */
#include "sdk/presentation/audio/tap_sound.h"

#include "engine/core/fields.h"
#include "engine/ui/control.h"
#include "sdk/presentation/audio/audio_manager.h"

namespace TalwickSdk {

void TapSound::Describe(Fields& fields) {
    fields("Sound", Sound);
}

void TapSound::OnEnable() {
    WhileEnabled(Control::OnAnyPressed, [this] { AudioManager::Play(Sound); });
}

}  // namespace TalwickSdk
