// A sound, whole in memory: a 16-bit mono or stereo WAV file under sounds/, keyed by its name.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct AudioClip {
    int SampleRate = 0;
    int Channels = 0;
    /// Interleaved, and never empty.
    std::vector<std::int16_t> Samples;

    /// In seconds.
    float Length() const;

    static std::shared_ptr<const AudioClip> Load(const std::string& key);
};

}  // namespace Engine
