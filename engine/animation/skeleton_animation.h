// Plays a skeleton, in the world or the interface, one animation at a time. Time and events move in the
// late update whether or not anything is drawn; the pose is only worked out when somebody looks.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton_data.h"
#include "engine/render/drawable.h"

namespace Engine {

/// In the local units of the skeleton's object: GetTransform().ToWorld(Position) is in the world.
struct BonePose {
    Vec2 Position;
    Vec2 Scale{1, 1};
    float Rotation = 0;
};

class SkeletonAnimation final : public Drawable {
public:
    /// With the animation's name, at the end of a one-shot and of each loop; never for one that was
    /// replaced. A handler of either event may set animations.
    Event<std::string> OnComplete;
    /// With the name of an event on the timeline.
    Event<std::string> OnEvent;

    float TimeScale = 1;
    bool Unscaled = false;
    /// Mirrors the figure and its bones.
    bool FlipX = false;
    /// Off, it plays on unseen.
    bool Visible = true;

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) const override;

    const Asset<SkeletonData>& Data() const { return data_; }
    /// Starts afresh, at rest, with nothing playing.
    void SetData(Asset<SkeletonData> data, std::string_view skin = {});

    /// "" is the slots' own parts. Here and below, an unknown name costs an error line and changes nothing.
    void SetSkin(std::string_view name);
    std::string SkinName() const { return skin_ != nullptr ? skin_->Name : ""; }
    bool HasSkin(std::string_view name) const { return data_ && data_->FindSkin(name) != nullptr; }

    /// Plays from the start, and drops what was queued. A one-shot holds its last pose.
    void SetAnimation(std::string_view name, bool loop);
    /// Plays when the one before it ends, or ends its current loop; at once if nothing is playing.
    void AddAnimation(std::string_view name, bool loop);
    /// Back to rest, with no completion.
    void ClearAnimation();
    bool HasAnimation(std::string_view name) const { return data_ && data_->FindAnimation(name) != nullptr; }
    /// Empty at rest.
    std::string AnimationName() const;
    float AnimationTime() const { return current_.Time; }
    /// Jumps within the current animation, raising nothing: for a crowd that should not move in step.
    void SetAnimationTime(float seconds);

    /// None if there is no such bone.
    std::optional<BonePose> FindBone(std::string_view name) const;

private:
    struct Entry {
        const SkeletonData::Animation* Animation = nullptr;
        bool Loop = false;
        float Time = 0;
        std::size_t NextEvent = 0;
        bool Ended = false;
    };

    void OnLateUpdate() override;
    int UpdateOrder() const override { return -300; }

    static std::string Lacks(const Asset<SkeletonData>& data, std::string_view kind, std::string_view name);
    const SkeletonData::Animation* Require(std::string_view animation) const;
    void Begin(const Entry& entry);
    /// These two are false when there is no more to do in this frame.
    bool RaiseDueEvents();
    bool FinishRound();
    /// From the bone's parent, in art units.
    BonePose LocalPose(int bone) const;

    Asset<SkeletonData> data_;
    const SkeletonData::Skin* skin_ = nullptr;
    Entry current_;
    std::vector<Entry> queue_;
    /// Counts the animations begun, so that a handler's doing shows.
    unsigned serial_ = 0;
};

/// Keeps its object on a bone. Disable it to let go.
class BoneFollower final : public Component {
public:
    Ref<SkeletonAnimation> Skeleton;
    std::string BoneName;
    bool FollowRotation = true;
    /// Sets the object's local scale to the bone's.
    bool FollowScale = true;

    void Describe(Fields& fields) override;

private:
    void OnLateUpdate() override;
    int UpdateOrder() const override { return -200; }
};

}  // namespace Engine
