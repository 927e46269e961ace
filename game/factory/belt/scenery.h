// What keeps the things that stand on the floor in their order, and the room at the end of the belt. All
// are parts of a level's object.
#pragma once

#include "engine/scene/transform.h"
#include "game/prelude.h"

/// The depth of something that stands at that height: what is further up the screen is further away.
constexpr float DepthAtHeight(float y) {
    return y / 100;
}

/// For a child of an object that has no depth of its own.
void StandAt(Transform& thing, Vec2 worldPosition);

/// Gives each child the depth of its height, so that a scene file need only say where it stands.
class StandingGroup : public Component {
protected:
    void OnCreate() override;
};

/// Keeps its object on the belt's last cell, so that the room grows with the belt.
class FollowsBeltEnd : public Component {
protected:
    void OnEnable() override;
};
