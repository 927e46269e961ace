/*
 * Describes the fields of the request types and works out how strongly a placed sound reaches its
 * listener.
 */
#include "sdk/presentation/audio/audio_types.h"

#include <glm/geometric.hpp>

#include "engine/core/fields.h"
#include "engine/scene/transform.h"
#include "sdk/presentation/audio/audio_element.h"

namespace TalwickSdk {

void AudioTarget3D::Describe(Fields& fields) {
    fields("SoundSourcePosition", SoundSourcePosition);
    fields("TargetPosition", TargetPosition);
    fields("Position", Position);
    fields("Distance", Distance);
}

float AudioTarget3D::Attenuation() const {
    // Also keeps a `Distance` of 0 out of the division.
    if (!SoundSourcePosition || Distance <= 0) return 0;
    const Vec2 listener = TargetPosition ? TargetPosition->Position() : Position;
    // With `Distance` 10, a listener 4 away gives 0.6 and one 15 away gives -0.5.
    return (Distance - glm::distance(SoundSourcePosition->Position(), listener)) / Distance;
}

void Playlist::Describe(Fields& fields) {
    fields("Name", Name);
    fields("Elements", Elements);
}

}  // namespace TalwickSdk
