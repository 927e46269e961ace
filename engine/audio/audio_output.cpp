/*
 * Plays clips through OpenAL, either to the speakers or into memory for Render. One output is open
 * at a time, held in RunState; voices are acquired from it and each wraps one OpenAL source. A
 * clip is uploaded to the device when a voice first starts it, and later starts reuse that buffer.
 * Without an open output, Acquire returns null and Render returns nothing.
 */
#include "engine/audio/audio_output.h"

#include <array>
#include <cmath>
#include <unordered_map>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"

namespace Engine {

/// An open device with its context, and a copy of every clip that it has played.
class AudioDevice {
public:
    // Takes ownership of both handles. The context is made current because the al calls below act
    // on the current one.
    AudioDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
        alcMakeContextCurrent(context_);
    }
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    ~AudioDevice() {
        // The order matters: buffers go while their context is still current, the context is
        // released before it is destroyed, and the device closes last.
        for (const auto& [key, buffer] : buffers_) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    ALCdevice* Handle() const { return device_; }

    ALuint BufferOf(const Asset<AudioClip>& clip) {
        // A new key starts at 0, which is not a valid buffer name here, so 0 means not uploaded
        // yet.
        ALuint& buffer = buffers_[clip.Key()];
        if (buffer == 0) {
            alGenBuffers(1, &buffer);
            alBufferData(buffer, clip->Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                         clip->Samples.data(),
                         static_cast<ALsizei>(clip->Samples.size() * sizeof(std::int16_t)), clip->SampleRate);
        }
        return buffer;
    }

private:
    ALCdevice* device_;
    ALCcontext* context_;
    std::unordered_map<std::string, ALuint> buffers_;
};

namespace {

struct CurrentOutput {
    std::shared_ptr<AudioDevice> Device;
    bool IsLoopback = false;
};

/// The system's sound libraries print a dozen lines of their own about a device that is not there.
ALCdevice* OpenDefaultDeviceQuietly() {
    // Keeps a copy of the error stream's descriptor, so that it can be put back once the device
    // has been opened.
    const int errors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (errors >= 0) dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(errors, STDERR_FILENO);
    close(nowhere);
    close(errors);
    return device;
}

/// Takes over `device`, which may be null.
bool Open(ALCdevice* device, const ALCint* attributes, bool isLoopback) {
    // A missing device and a failed context both end in the branch below, which closes the device
    // if there is one.
    ALCcontext* context = device != nullptr ? alcCreateContext(device, attributes) : nullptr;
    if (context == nullptr) {
        if (device != nullptr) alcCloseDevice(device);
        Log::Warning("No audio device could be opened; the game will be silent");
        return false;
    }
    RunState<CurrentOutput>() = {std::make_shared<AudioDevice>(device, context), isLoopback};
    return true;
}

bool IsOpen() {
    return RunState<CurrentOutput>().Device != nullptr;
}

}  // namespace

bool AudioOutput::OpenSpeakers() {
    // An output that is already open is kept, whichever kind it is, and counts as success.
    return IsOpen() || Open(OpenDefaultDeviceQuietly(), nullptr, false);
}

bool AudioOutput::OpenLoopback() {
    // Pairs of name and value, closed by a zero. Stereo floats must match the buffer that Render
    // passes.
    constexpr std::array<ALCint, 7> Format{ALC_FREQUENCY,
                                           LoopbackRate,
                                           ALC_FORMAT_CHANNELS_SOFT,
                                           ALC_STEREO_SOFT,
                                           ALC_FORMAT_TYPE_SOFT,
                                           ALC_FLOAT_SOFT,
                                           0};
    return IsOpen() || Open(alcLoopbackOpenDeviceSOFT(nullptr), Format.data(), true);
}

std::vector<float> AudioOutput::Render(double seconds) {
    const auto& output = RunState<CurrentOutput>();
    // IsLoopback is set only together with a device, so Handle() is not reached without one.
    if (!output.IsLoopback) return {};
    const auto frames = static_cast<std::size_t>(std::lround(seconds * LoopbackRate));
    // A frame holds a left and a right sample, so 100 frames need 200 floats.
    std::vector<float> samples(2 * frames);
    alcRenderSamplesSOFT(output.Device->Handle(), samples.data(), static_cast<ALCsizei>(frames));
    return samples;
}

std::unique_ptr<AudioVoice> AudioVoice::Acquire() {
    if (!IsOpen()) return nullptr;
    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0) return nullptr;
    // Left goes to left and right to right, with no imitation of a room on headphones.
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    return std::unique_ptr<AudioVoice>(new AudioVoice(RunState<CurrentOutput>().Device, source));
}

AudioVoice::~AudioVoice() {
    // OpenAL stops a source that is still playing before deleting it.
    alDeleteSources(1, &source_);
}

void AudioVoice::Start(const Asset<AudioClip>& clip, double fromSeconds) const {
    // OpenAL refuses to change the buffer of a playing source, so it is stopped first.
    Stop();
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(device_->BufferOf(clip)));
    // The offset counts frames, not single samples, so channels play no part: 0.5 seconds at 44100
    // Hz is 22050, in mono or stereo.
    alSourcei(source_, AL_SAMPLE_OFFSET, static_cast<ALint>(fromSeconds * clip->SampleRate));
    alSourcePlay(source_);
}

void AudioVoice::Stop() const {
    alSourceStop(source_);
}

void AudioVoice::SetGain(float gain) const {
    alSourcef(source_, AL_GAIN, gain);
}

void AudioVoice::SetLoop(bool loop) const {
    alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

}  // namespace Engine
