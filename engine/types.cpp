/*
 * Hands the engine's component types to Types, with one template call per topic. A new component
 * needs both its header among the includes and its name in one of the calls.
 */
#include "engine/core/types.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/audio/audio_source.h"
#include "engine/input/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/runtime.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/layouts.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"

namespace Engine {

void RegisterEngineTypes() {
    // One line per topic.
    Types::RegisterComponents<AudioSource>();
    Types::RegisterComponents<Camera, VirtualCamera, CameraConfiner>();
    Types::RegisterComponents<SpriteRenderer, SortingGroup, WorldText, ParticleSystem>();
    Types::RegisterComponents<SkeletonAnimation, BoneFollower>();
    Types::RegisterComponents<BoxCollider, CircleCollider, PolygonCollider>();
    // canvas_group.h declares both CanvasGroup and RectMask, and brings in Canvas as well.
    Types::RegisterComponents<Canvas, CanvasGroup, RectMask, Image, Text, Slider, Animator>();
    // Control, from which Button derives, is not in the list itself; only the classes built on it
    // are.
    Types::RegisterComponents<Button, Toggle, Dropdown, TextInput, ScrollArea>();
    Types::RegisterComponents<HorizontalLayout, VerticalLayout, GridLayout, LayoutElement,
                              ContentSizeFitter>();
}

}  // namespace Engine
