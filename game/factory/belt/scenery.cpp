/*
 * Places things on the floor and derives their depth from their height, once for a group's
 * children and again whenever the belt's end moves.
 */
#include "game/factory/belt/scenery.h"

#include "game/factory/belt/conveyor_belt.h"

void StandAt(Transform& thing, Vec2 worldPosition) {
    thing.SetPosition(worldPosition);
    thing.SetLocalDepth(DepthAtHeight(worldPosition.y));
}

void StandingGroup::OnCreate() {
    for (const GameObject* child : Owner().Children()) {
        Transform& transform = child->GetTransform();
        // Uses the local height: a child at 2 gets a depth of 0.02.
        transform.SetLocalDepth(DepthAtHeight(transform.LocalPosition().y));
    }
}

void FollowsBeltEnd::OnEnable() {
    WhileEnabled(ConveyorBelt::OnLengthChanged, [this](Vec2 end) { StandAt(GetTransform(), end); });
}
