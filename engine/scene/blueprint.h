// An object of a scene file, with its templates and overrides worked in. Fields stay JSON until the
// object is built, and remember where they were written. Nothing outside engine/scene includes this.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/scene/rect_layout.h"

namespace Engine {

class GameObject;

struct Blueprint {
    /// The fields that one place in one file gives to a component, less those that a later place replaced.
    struct FieldSource {
        Json Fields;
        std::string Place;
    };

    struct ComponentPlan {
        /// "Image", or "Image#2".
        std::string Key;
        bool Enabled = true;
        std::vector<FieldSource> Sources;
    };

    std::string Name;
    bool Active = true;
    std::string Layer;
    std::optional<Vec2> Position;
    Vec2 Scale{1, 1};
    float Rotation = 0;
    float Depth = 0;
    std::optional<RectLayout> Rect;
    std::vector<ComponentPlan> Components;
    std::vector<Blueprint> Children;

    /// `place` is what messages put before a member's name: "file: " or "file: Objects[2].". Both throw
    /// ContentError.
    static Blueprint Parse(const Json& json, const std::string& place);
    static void Build(std::span<const Blueprint> objects, GameObject& stage);
};

}  // namespace Engine
