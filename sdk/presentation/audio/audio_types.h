// The small values that sound requests are made of.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "sdk/prelude.h"

namespace Engine {
class Transform;
}

namespace TalwickSdk {

class AudioElement;

enum class AudioBusEnum { SFX, MUSIC };

/// Makes a sound's volume fall with the listener's distance.
struct AudioTarget3D {
    Ref<Transform> SoundSourcePosition;
    /// The listener; `Position` stands in when this is empty.
    Ref<Transform> TargetPosition;
    Vec2 Position;
    /// Where the volume reaches zero.
    float Distance = 0;

    void Describe(Fields& fields);
    /// 1 at the source, 0 at `Distance`, below 0 beyond it; 0 once the source is gone.
    float Attenuation() const;
};

struct Playlist {
    std::string Name;
    std::vector<Ref<AudioElement>> Elements;

    void Describe(Fields& fields);
};

}  // namespace TalwickSdk
