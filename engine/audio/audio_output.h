// Where a run's sound goes. The host opens one output before the first scene, and it closes with the
// run. Without one the game is silent and otherwise the same: nothing reads back from the output.
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/assets.h"

namespace Engine {

struct AudioClip;
class AudioDevice;

namespace AudioOutput {

constexpr int LoopbackRate = 44100;

/// The system's default device. If there is none, this logs one warning and answers false.
bool OpenSpeakers();
/// A device that only moves when Render is called.
bool OpenLoopback();
/// The next `seconds` of the loopback device, left and right interleaved; empty for any other output.
std::vector<float> Render(double seconds);

}  // namespace AudioOutput

/// One channel of the output, held by an AudioSource.
class AudioVoice {
public:
    /// Null when the run is silent or the device has no channel left.
    static std::unique_ptr<AudioVoice> Acquire();
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;
    ~AudioVoice();

    void Start(const Asset<AudioClip>& clip, double fromSeconds) const;
    void Stop() const;
    void SetGain(float gain) const;
    void SetLoop(bool loop) const;

private:
    AudioVoice(std::shared_ptr<AudioDevice> device, unsigned source)
        : device_(std::move(device)), source_(source) {}

    std::shared_ptr<AudioDevice> device_;
    unsigned source_;
};

}  // namespace Engine
