// Plays named states that a template defines: curves for the scale, place, turn and alpha of objects, and
// calls at given moments. One state plays at a time, and its last pose stays.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/scene/binding.h"

namespace Engine {

/// A curve without keys leaves its property alone.
struct AnimatorTrack {
    /// The animator's own object if empty.
    Ref<GameObject> Target;
    Curve Scale;
    /// These overrule Scale.
    Curve ScaleX;
    Curve ScaleY;
    /// Offsets from where the object would otherwise be.
    Curve X;
    Curve Y;
    Curve Rotation;
    /// Of the object's canvas group, or else of its drawable.
    Curve Alpha;

    void Describe(Fields& fields);
};

struct AnimatorEvent {
    float Time = 0;
    Bindings Call;

    void Describe(Fields& fields);
};

struct AnimatorState {
    std::vector<AnimatorTrack> Tracks;
    std::vector<AnimatorEvent> Events;
    bool Loop = false;
    /// Plays when this one has ended.
    std::string Next;

    void Describe(Fields& fields);
    /// Up to the last key or event.
    float Duration() const;
};

class Animator final : public Component {
public:
    std::map<std::string, AnimatorState> States;
    /// Plays whenever the animator is enabled with nothing else to play.
    std::string DefaultState;
    bool Unscaled = true;

    void Describe(Fields& fields) override;

    /// From its start, whose pose is taken at once. An unknown name is a warning.
    void Play(const std::string& state);
    void Stop() { current_.clear(); }
    bool HasState(const std::string& state) const { return States.contains(state); }
    /// Empty when nothing is playing.
    const std::string& CurrentState() const { return current_; }

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnUpdate() override;

    void Pose(const AnimatorState& state, float time);
    void Shift(GameObject& target, Vec2 offset);

    std::string current_;
    float time_ = 0;
    /// The events up to this moment have been called.
    float calledUntil_ = -1;
    /// Counts the calls of Play, to notice one from inside an event.
    int plays_ = 0;
    std::vector<std::pair<Ref<GameObject>, Vec2>> shifts_;
};

}  // namespace Engine
