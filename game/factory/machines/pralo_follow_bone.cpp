/*
 * Moves its object along with a named bone of another object's skeleton, looking the bone up anew
 * in each late update and staying put when there is none.
 */
#include "game/factory/machines/pralo_follow_bone.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/core/fields.h"
#include "engine/scene/transform.h"

void PraloFollowBone::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("YOffset", YOffset);
}

void PraloFollowBone::SetBone(SkeletonAnimation* parent, std::string bone) {
    parent_ = parent;
    bone_ = std::move(bone);
}

void PraloFollowBone::OnLateUpdate() {
    const std::optional<BonePose> pose = parent_ ? parent_->FindBone(bone_) : std::nullopt;
    if (!pose) return;
    // YOffset is added after ToWorld, so a scaled or mirrored parent leaves it unchanged.
    GetTransform().SetPosition(parent_->GetTransform().ToWorld(pose->Position) + Vec2{0, YOffset});
    GetTransform().SetLocalScale(pose->Scale);
}
