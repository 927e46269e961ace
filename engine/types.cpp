#include "engine/core/types.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/runtime.h"

namespace Engine {

void RegisterEngineTypes() {
    // One line per topic.
    Types::RegisterComponents<AudioSource>();
    Types::RegisterComponents<Camera, VirtualCamera, CameraConfiner>();
    Types::RegisterComponents<SpriteRenderer, SortingGroup, WorldText, ParticleSystem>();
    Types::RegisterComponents<SkeletonAnimation, BoneFollower>();
}

}  // namespace Engine
