// The guide who slides onto the screen during a tutorial. The character manager keeps it until the scene
// ends.
#pragma once

#include <functional>
#include <string>

#include "engine/animation/tween.h"
#include "sdk/prelude.h"

namespace Engine {
class SkeletonAnimation;
}

namespace TalwickSdk {

struct TutorialCharacterAnimationModel {
    /// Played once, and then the other for ever. Either may be empty.
    std::string TransitionAnimation;
    std::string LoopedAnimation;

    void Describe(Fields& fields);
};

class TutorialCharacter : public Component {
public:
    Vec2 ShownAnchorPos;
    Vec2 HiddenAnchorPos;
    float ShowAnimationTime = 0;

    void Describe(Fields& fields) override;

    virtual void Setup();
    /// Each takes over from a slide that is under way, whose callback is then not called.
    virtual void ShowCharacter(std::function<void()> callback, bool independentTimeScale);
    virtual void HideCharacter(std::function<void()> callback, bool independentTimeScale);
    virtual void PlayAnimation(const TutorialCharacterAnimationModel& animationModel) = 0;

private:
    void SlideTo(Vec2 position, bool independentTimeScale, std::function<void()> arrived);

    Tween sliding_;
};

class SkeletonTutorialCharacter : public TutorialCharacter {
public:
    /// Without one, no animation is played.
    Ref<SkeletonAnimation> Skeleton;

    void Describe(Fields& fields) override;

    void PlayAnimation(const TutorialCharacterAnimationModel& animationModel) override;
};

}  // namespace TalwickSdk
