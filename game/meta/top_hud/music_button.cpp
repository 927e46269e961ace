/*
 * Shows and switches the mute state of the audio buses. The state is read from the audio manager
 * and written back to it, with no copy kept here. The button follows changes made elsewhere by
 * polling, while the toggle reads its bus once, as it is enabled.
 */
#include "game/meta/top_hud/music_button.h"

#include "engine/core/fields.h"
#include "engine/ui/toggle.h"
#include "sdk/presentation/audio/audio_manager.h"

namespace {

// Without an audio manager the bus counts as off. Any bus but MUSIC is read as the sound effects
// bus.
bool IsBusOn(AudioBusEnum bus) {
    const auto audio = AudioManager::Instance();
    return audio && (bus == AudioBusEnum::MUSIC ? audio->MusicBusOn() : audio->SfxBusOn());
}

void SwitchBus(AudioBusEnum bus, bool on) {
    if (on) {
        AudioManager::Instance()->UnmuteBus(bus, true);
    } else {
        AudioManager::Instance()->MuteBus(bus, true);
    }
}

}  // namespace

void MusicButton::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("ContentOn", ContentOn);
    fields("ContentOff", ContentOff);
    fields.Operation("MusicButtonPressed", this, &MusicButton::MusicButtonPressed);
}

void MusicButton::MusicButtonPressed() {
    // Taken once, before the first switch changes the answer. With music on and effects off, a
    // press turns both off.
    const bool on = !IsBusOn(AudioBusEnum::MUSIC);
    SwitchBus(AudioBusEnum::MUSIC, on);
    SwitchBus(AudioBusEnum::SFX, on);
}

void MusicButton::OnUpdate() {
    const bool on = IsBusOn(AudioBusEnum::MUSIC);
    ContentOn->SetActive(on);
    ContentOff->SetActive(!on);
}

void AudioBusToggle::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Bus", Bus);
}

void AudioBusToggle::OnEnable() {
    const Ref toggle = Owner().Get<Toggle>();
    // Set before subscribing and without notifying, so that showing the state does not switch the
    // bus.
    toggle->SetOnWithoutNotify(IsBusOn(Bus));
    WhileEnabled(toggle->OnValueChanged, [this](bool on) { SwitchBus(Bus, on); });
}
