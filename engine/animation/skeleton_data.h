// A cut-out figure and its animations, from a file under skeletons/ (see docs/art.md). Once loaded it is in
// art units with y up and angles counter-clockwise, like the rest of the engine.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/render/sprite.h"

namespace Engine {

struct SkeletonData {
    struct Bone {
        std::string Name;
        /// Comes earlier in the list; -1 for the root, which is first.
        int Parent = -1;
        /// From the skeleton's origin.
        Vec2 Rest;
    };

    struct Slot {
        std::string Name;
        int Bone = 0;
        float Alpha = 1;
    };

    struct Skin {
        std::string Name;
        /// One for each slot; empty shows nothing.
        std::vector<Asset<Sprite>> Parts;
    };

    /// A curve without keys leaves its value at rest.
    struct BoneTrack {
        Curve MoveX, MoveY, Rotate, ScaleX, ScaleY;
    };

    struct PartKey {
        float Time = 0;
        Asset<Sprite> Part;
    };

    struct SlotTrack {
        Curve Alpha;
        std::vector<PartKey> Parts;
    };

    struct EventKey {
        float Time = 0;
        std::string Name;
    };

    struct Animation {
        std::string Name;
        float Duration = 0;
        /// One for each bone and slot.
        std::vector<BoneTrack> Bones;
        std::vector<SlotTrack> Slots;
        /// In order of time.
        std::vector<EventKey> Events;
    };

    std::vector<Bone> Bones;
    /// Back to front.
    std::vector<Slot> Slots;
    /// The first has no name and holds the slots' own parts.
    std::vector<Skin> Skins;
    std::vector<Animation> Animations;

    static std::shared_ptr<const SkeletonData> Load(const std::string& key);
    /// `name` stands for the file in messages. Throws ContentError.
    static std::shared_ptr<const SkeletonData> Parse(const Json& json, const std::string& name);

    std::optional<int> FindBone(std::string_view name) const;
    /// Null if there is none.
    const Skin* FindSkin(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;
};

}  // namespace Engine
