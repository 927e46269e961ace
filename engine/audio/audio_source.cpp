/*
 * Playback is worked out here, in state_ and position_: OnUpdate adds unscaled frame time, and
 * nothing is read back from the voice. Play, Stop, Pause, Resume, SetPosition and OnPause end in
 * RestartVoice, which either silences the voice or starts it again at position_. Volume, mute and
 * loop changes go through ApplySettings instead, so they don't restart the sound. A voice is
 * acquired when sound is first needed and given up in OnDisable.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/audio_output.h"
#include "engine/core/clock.h"
#include "engine/core/fields.h"

namespace Engine {

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Describe(Fields& fields) {
    fields("Clip", clip_);
    fields("Volume", volume_);
    fields("Mute", muted_);
    fields("Loop", loop_);
    // Reading fills the fields directly, so SetVolume runs to clamp the volume; it also hands mute
    // and loop to a voice already held.
    if (fields.IsReading()) SetVolume(volume_);
}

void AudioSource::SetClip(Asset<AudioClip> clip) {
    Stop();
    clip_ = std::move(clip);
}

float AudioSource::Length() const {
    return clip_ ? clip_->Length() : 0;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::isnan(volume) ? 0 : std::clamp(volume, 0.0F, 1.0F);
    ApplySettings();
}

void AudioSource::SetMuted(bool muted) {
    muted_ = muted;
    ApplySettings();
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    ApplySettings();
}

float AudioSource::Position() const {
    if (state_ == State::Stopped) return 0;
    // Just after Play position_ may still be 0, and the smallest normal float keeps that apart
    // from stopped.
    return std::max(static_cast<float>(position_), std::numeric_limits<float>::min());
}

void AudioSource::SetPosition(float seconds) {
    position_ = std::clamp(seconds, 0.0F, Length());
    RestartVoice();
}

void AudioSource::Play() {
    if (!clip_ || !IsEnabled() || !Owner().ActiveInHierarchy()) return;
    // A stopped source keeps the position that SetPosition gave it.
    if (state_ != State::Stopped) position_ = 0;
    state_ = State::Playing;
    RestartVoice();
}

void AudioSource::Stop() {
    state_ = State::Stopped;
    position_ = 0;
    RestartVoice();
}

void AudioSource::Pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    RestartVoice();
}

void AudioSource::Resume() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    RestartVoice();
}

void AudioSource::OnUpdate() {
    if (!IsPlaying()) return;
    position_ += Time::UnscaledDelta();
    if (position_ < Length()) return;
    if (loop_) {
        // The overshoot is kept: a 2-second clip that reaches 2.1 goes on from 0.1.
        position_ = std::fmod(position_, Length());
    } else {
        // The output runs a little behind, so it is left to finish by itself.
        state_ = State::Stopped;
        position_ = 0;
    }
}

void AudioSource::OnDisable() {
    Stop();
    voice_.reset();
    applicationPaused_ = false;
}

void AudioSource::OnPause(bool paused) {
    applicationPaused_ = paused;
    RestartVoice();
}

void AudioSource::RestartVoice() {
    if (!IsPlaying() || applicationPaused_ || (position_ >= Length() && !loop_)) {
        if (voice_) voice_->Stop();
        return;
    }
    if (!voice_) voice_ = AudioVoice::Acquire();
    // Gain and loop are set before Start, so a newly acquired voice doesn't begin with other
    // settings.
    ApplySettings();
    if (voice_) voice_->Start(clip_, position_);
}

void AudioSource::ApplySettings() {
    if (!voice_) return;
    voice_->SetGain(muted_ ? 0 : volume_);
    voice_->SetLoop(loop_);
}

}  // namespace Engine
