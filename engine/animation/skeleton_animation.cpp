/*
 * Keeps the clock of one current animation and a queue, and works out bone poses on request. The
 * late update adds time, raises the events that are due and then ends rounds, while Draw and
 * FindBone only read the current time. A change of animation goes through Begin, which raises
 * serial_; code that has just run a handler compares the serial to see whether current_ is still
 * the entry it was working on. Pointers in current_, queue_ and skin_ lead into data_, so they are
 * replaced together with it.
 */
#include "engine/animation/skeleton_animation.h"

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

/// Frames that add up to a key's time reach it, whatever the rounding.
constexpr float TimeTolerance = 0.0001F;

float Sample(const Curve& curve, float time, float rest) {
    return curve.Keys.empty() ? rest : curve.Evaluate(time);
}

// The last key at or before the time holds until the next one; before the first key, the first is
// used. With keys at 0.5 and 1, times 0.2 and 0.7 give the first and 1 gives the second. The list
// must not be empty.
const Asset<Sprite>& PartAt(const std::vector<SkeletonData::PartKey>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &SkeletonData::PartKey::Time);
    return (next == keys.begin() ? *next : *std::prev(next)).Part;
}

Affine MapOf(const BonePose& pose) {
    return Affine::From(pose.Position, pose.Rotation, pose.Scale);
}

}  // namespace

void SkeletonAnimation::Describe(Fields& fields) {
    Drawable::Describe(fields);
    Asset<SkeletonData> data = data_;
    std::string skin = SkinName();
    std::string animation = AnimationName();
    bool loop = animation.empty() || current_.Loop;
    fields("Data", data);
    fields("Skin", skin);
    fields("Animation", animation);
    fields("Loop", loop);
    fields("TimeScale", TimeScale);
    fields("Unscaled", Unscaled);
    fields("FlipX", FlipX);
    fields("Visible", Visible);
    if (!fields.IsReading() || !data) return;

    if (data->FindSkin(skin) == nullptr) throw JsonError(Lacks(data, "skin", skin));
    if (!animation.empty() && data->FindAnimation(animation) == nullptr) {
        throw JsonError(Lacks(data, "animation", animation));
    }
    SetData(data, skin);
    if (!animation.empty()) SetAnimation(animation, loop);
}

void SkeletonAnimation::Draw(Painter& painter) const {
    if (!Visible || !data_) return;
    const SkeletonData& data = *data_;
    const Affine toWorld = ArtToWorld() * Affine{.X = {FlipX ? -1 : 1, 0}};

    std::vector<Affine> bones;
    bones.reserve(data.Bones.size());
    for (const SkeletonData::Bone& bone : data.Bones) {
        // Parents come earlier in the list, so their maps are ready, and bones.size() is the index
        // of the bone being added.
        const Affine& parent = bone.Parent < 0 ? toWorld : bones[bone.Parent];
        bones.push_back(parent * MapOf(LocalPose(static_cast<int>(bones.size()))));
    }

    const SkeletonData::SlotTrack still;
    for (std::size_t index = 0; index < data.Slots.size(); ++index) {
        const SkeletonData::Slot& slot = data.Slots[index];
        const auto& track = current_.Animation != nullptr ? current_.Animation->Slots[index] : still;
        const Asset<Sprite>& part =
            track.Parts.empty() ? skin_->Parts[index] : PartAt(track.Parts, current_.Time);
        if (!part) continue;
        Paint paint = GetPaint();
        paint.Tint.A *= Clamp01(Sample(track.Alpha, current_.Time, slot.Alpha));
        // The map in bones starts at the bone, but the art is laid out from the skeleton's origin,
        // so the bone's rest is taken off first. For a root-level bone with a rest of (10, 40),
        // the art moves by (-10, -40) and back, and stays where the sheet has it.
        const Affine fromSheet = bones[slot.Bone] * Affine{.Origin = -data.Bones[slot.Bone].Rest};
        painter.DrawSprite(*part, fromSheet, part->Bounds(), paint);
    }
}

void SkeletonAnimation::SetData(Asset<SkeletonData> data, std::string_view skin) {
    // Done while the old data is still held, since current_ and queue_ point into it.
    ClearAnimation();
    data_ = std::move(data);
    // The nameless first skin is set beforehand, so skin_ is valid even if the name turns out to
    // be unknown.
    skin_ = data_ ? data_->Skins.data() : nullptr;
    if (data_) SetSkin(skin);
}

void SkeletonAnimation::SetSkin(std::string_view name) {
    if (!HasSkin(name)) return Log::Error("{}: {}", Owner().Path(), Lacks(data_, "skin", name));
    skin_ = data_->FindSkin(name);
}

void SkeletonAnimation::SetAnimation(std::string_view name, bool loop) {
    if (const auto* animation = Require(name)) {
        queue_.clear();
        Begin({animation, loop});
    }
}

void SkeletonAnimation::AddAnimation(std::string_view name, bool loop) {
    const auto* animation = Require(name);
    if (animation == nullptr) return;
    if (queue_.empty() && (current_.Animation == nullptr || current_.Ended)) {
        Begin({animation, loop});
    } else {
        queue_.push_back({animation, loop});
    }
}

void SkeletonAnimation::ClearAnimation() {
    queue_.clear();
    Begin({});
}

std::string SkeletonAnimation::AnimationName() const {
    return current_.Animation != nullptr ? current_.Animation->Name : "";
}

void SkeletonAnimation::SetAnimationTime(float seconds) {
    if (current_.Animation == nullptr) return;
    const SkeletonData::Animation& animation = *current_.Animation;
    // A loop wraps round, so 5 seconds into a duration of 2 is 1; a one-shot stops at its end, and
    // a negative time becomes 0.
    const float time = std::clamp(current_.Loop ? std::fmod(seconds, animation.Duration) : seconds, 0.0F,
                                  animation.Duration);
    // Events before the new time are skipped, while one exactly at it is still to be raised.
    const auto next = std::ranges::lower_bound(animation.Events, time, {}, &SkeletonData::EventKey::Time);
    Begin({&animation, current_.Loop, time, static_cast<std::size_t>(next - animation.Events.begin())});
}

std::optional<BonePose> SkeletonAnimation::FindBone(std::string_view name) const {
    const std::optional<int> bone = data_ ? data_->FindBone(name) : std::nullopt;
    if (!bone) return std::nullopt;
    BonePose pose;
    // Carries a point from the bone up to the root, applying the move, scale and turn of each bone
    // on the way.
    for (int index = *bone; index >= 0; index = data_->Bones[index].Parent) {
        const BonePose local = LocalPose(index);
        pose = {MapOf(local).Apply(pose.Position), local.Scale * pose.Scale, local.Rotation + pose.Rotation};
    }
    const float side = FlipX ? -1 : 1;
    return BonePose{pose.Position * Vec2{side, 1} * ArtScale(), pose.Scale, pose.Rotation * side};
}

std::string SkeletonAnimation::Lacks(const Asset<SkeletonData>& data, std::string_view kind,
                                     std::string_view name) {
    return fmt::format(R"(the skeleton "{}" has no {} "{}")", data.Key(), kind, name);
}

void SkeletonAnimation::OnLateUpdate() {
    if (current_.Animation == nullptr || current_.Ended) return;
    current_.Time += (Unscaled ? Time::UnscaledDelta() : Time::Delta()) * std::max(TimeScale, 0.0F);
    // A long frame may finish several rounds. With a loop of duration 1 and a time of 2.5, two
    // rounds end with 1.5 and 0.5 beyond, and the third stays at 0.5, with each round's events
    // raised before its end.
    while (RaiseDueEvents() && current_.Time + TimeTolerance >= current_.Animation->Duration &&
           FinishRound()) {
    }
}

const SkeletonData::Animation* SkeletonAnimation::Require(std::string_view animation) const {
    if (HasAnimation(animation)) return data_->FindAnimation(animation);
    Log::Error("{}: {}", Owner().Path(), Lacks(data_, "animation", animation));
    return nullptr;
}

void SkeletonAnimation::Begin(const Entry& entry) {
    current_ = entry;
    ++serial_;
}

bool SkeletonAnimation::RaiseDueEvents() {
    const unsigned serial = serial_;
    const auto& events = current_.Animation->Events;
    while (current_.NextEvent < events.size() &&
           events[current_.NextEvent].Time <= current_.Time + TimeTolerance) {
        // A copy, since a handler may swap the data away.
        OnEvent.Raise(std::string(events[current_.NextEvent++].Name));
        // NextEvent has already moved on, so if a handler disables the component, the same event
        // is not raised again later.
        if (serial != serial_ || !IsActiveAndEnabled()) return false;
    }
    return true;
}

bool SkeletonAnimation::FinishRound() {
    const unsigned serial = serial_;
    const float beyond = std::max(current_.Time - current_.Animation->Duration, 0.0F);
    current_.Time = current_.Animation->Duration;
    current_.Ended = !current_.Loop;
    OnComplete.Raise(AnimationName());
    if (serial != serial_ || (queue_.empty() && current_.Ended)) return false;

    // An empty queue here means a loop, which repeats; a queued entry takes the loop's place.
    // Either way NextEvent starts from 0 again.
    const Entry next = queue_.empty() ? current_ : queue_.front();
    if (!queue_.empty()) queue_.erase(queue_.begin());
    Begin({next.Animation, next.Loop, beyond});
    return IsActiveAndEnabled();
}

BonePose SkeletonAnimation::LocalPose(int bone) const {
    const std::vector<SkeletonData::Bone>& bones = data_->Bones;
    const int parent = bones[bone].Parent;
    // Rests are stored from the skeleton's origin. A child at (5, 50) under a parent at (0, 30)
    // gets (5, 20).
    const Vec2 rest = bones[bone].Rest - (parent < 0 ? Vec2{} : bones[parent].Rest);
    if (current_.Animation == nullptr) return {rest};
    const SkeletonData::BoneTrack& track = current_.Animation->Bones[bone];
    const float time = current_.Time;
    return {rest + Vec2{Sample(track.MoveX, time, 0), Sample(track.MoveY, time, 0)},
            {Sample(track.ScaleX, time, 1), Sample(track.ScaleY, time, 1)},
            Sample(track.Rotate, time, 0)};
}

void BoneFollower::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Skeleton", Skeleton);
    fields("BoneName", BoneName);
    fields("FollowRotation", FollowRotation);
    fields("FollowScale", FollowScale);
}

void BoneFollower::OnLateUpdate() {
    const std::optional<BonePose> bone = Skeleton ? Skeleton->FindBone(BoneName) : std::nullopt;
    if (!bone) return;
    Transform& transform = GetTransform();
    transform.SetPosition(Skeleton->GetTransform().ToWorld(bone->Position));
    // The position goes through the world, but rotation and scale are measured from the skeleton's
    // object and set as local ones, so they match the figure when the follower is a direct child
    // of that object.
    if (FollowRotation) transform.SetLocalRotation(bone->Rotation);
    if (FollowScale) transform.SetLocalScale(bone->Scale);
}

}  // namespace Engine
