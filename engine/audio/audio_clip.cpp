/*
 * Loads a WAV file through SDL, checks its format and copies the samples into a clip that owns
 * them.
 */
#include "engine/audio/audio_clip.h"

#include <cstring>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/assets/assets.h"

namespace Engine {

float AudioClip::Length() const {
    // Samples counts each channel separately: 88200 stereo samples at 44100 Hz last one second.
    return static_cast<float>(Samples.size()) / static_cast<float>(Channels * SampleRate);
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& key) {
    const ContentFile file = Assets::Locate("sounds", key);
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (SDL_LoadWAV(file.Path.string().c_str(), &format, &bytes, &size) == nullptr) {
        throw ContentError(fmt::format("{}: {}", file.Name, SDL_GetError()));
    }
    // Frees SDL's buffer on each way out, including the throw below.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(bytes, SDL_FreeWAV);
    // The size check keeps Samples from being empty.
    if (format.format != AUDIO_S16SYS || format.channels > 2 || size < sizeof(std::int16_t)) {
        throw ContentError(fmt::format("{}: a sound needs 16-bit samples, mono or stereo", file.Name));
    }

    auto clip = std::make_shared<AudioClip>();
    clip->SampleRate = format.freq;
    clip->Channels = format.channels;
    // Division drops an odd last byte, and the copy uses the rounded size.
    clip->Samples.resize(size / sizeof(std::int16_t));
    std::memcpy(clip->Samples.data(), bytes, clip->Samples.size() * sizeof(std::int16_t));
    return clip;
}

}  // namespace Engine
