// Plays one clip at a time. Its state follows the engine's unscaled clock and the output only echoes it,
// so a game behaves the same with and without a device. It stops when disabled, and holds its place in
// silence while the application is paused.
#pragma once

#include <memory>

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace Engine {

class AudioVoice;

class AudioSource final : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    void Describe(Fields& fields) override;

    const Asset<AudioClip>& Clip() const { return clip_; }
    /// Stops what is playing.
    void SetClip(Asset<AudioClip> clip);
    /// In seconds; 0 without a clip.
    float Length() const;

    float Volume() const { return volume_; }
    /// Clamps to between 0 and 1.
    void SetVolume(float volume);
    /// A muted source plays on unheard.
    bool IsMuted() const { return muted_; }
    void SetMuted(bool muted);
    bool Loops() const { return loop_; }
    void SetLoop(bool loop);

    /// In seconds. Exactly 0 when stopped or finished, and above 0 from the moment of Play.
    float Position() const;
    /// On a stopped source, this is where the next Play begins.
    void SetPosition(float seconds);

    /// Starts over if it was playing or paused. Does nothing without a clip or on an inactive object.
    void Play();
    void Stop();
    void Pause();
    void Resume();
    /// False while paused.
    bool IsPlaying() const { return state_ == State::Playing; }

private:
    enum class State { Stopped, Playing, Paused };

    void OnUpdate() override;
    void OnDisable() override;
    void OnPause(bool paused) override;

    /// Makes the output play from the current position, or fall silent.
    void RestartVoice();
    void ApplySettings();

    Asset<AudioClip> clip_;
    float volume_ = 1;
    bool muted_ = false;
    bool loop_ = false;
    State state_ = State::Stopped;
    double position_ = 0;
    bool applicationPaused_ = false;
    std::unique_ptr<AudioVoice> voice_;
};

}  // namespace Engine
