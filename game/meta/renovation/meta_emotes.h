// How the characters of the house show what they feel: a bubble over their head, and a gesture. The manager
// lives with the game's scene, and borrows its bubbles from the interface's pool.
#pragma once

#include <functional>
#include <string>

#include "engine/animation/tween.h"
#include "game/meta/renovation/sequence_segments.h"
#include "sdk/foundation/startup/singleton.h"

namespace Engine {
class Image;
class SkeletonAnimation;
}  // namespace Engine

class MetaEmotesManager : public Singleton<MetaEmotesManager> {
public:
    /// From a character's feet to its bubble, in world units.
    Vec2 Offset;

    void Describe(Fields& fields) override;

    /// Either callback may be empty. When there is no bubble or no such character, `hideCallback` runs at
    /// once.
    void ShowEmote(const std::string& characterID, Emote emote, const std::function<void()>& shownCallback,
                   const std::function<void()>& hideCallback) const;
    /// One round of the animation, and then "idle".
    static void TryRunCharacterAnimation(const std::string& characterID, const std::string& animationName);
    void CharacterSpeaks(const std::string& characterID, Emote emote, const std::string& animationName,
                         const std::function<void()>& shownCallback,
                         const std::function<void()>& hideCallback) const;
};

/// Follows a point of the world from Show on, and then returns itself to the pool.
class MetaEmoteBubble : public Component {
public:
    Ref<GameObject> Content;
    Ref<Image> EmoteIcon;
    /// The bubble's frame.
    Ref<Transform> ContentTransform;

    void Describe(Fields& fields) override;

    /// `hideCallback` runs once, when the bubble is back in the pool.
    void Show(Emote emote, Transform* targetPosition, Vec2 offset, float duration,
              const std::function<void()>& shownCallback, std::function<void()> hideCallback);
    /// Does nothing unless the bubble is up.
    void Hide();

protected:
    void OnLateUpdate() override;
    void OnDisable() override { Hide(); }

private:
    void StopMoving();
    void Fold() const;
    void Recycle();

    std::function<void()> hideCallback_;
    Ref<Transform> targetPosition_;
    Vec2 offset_;
    bool shown_ = false;
    RoutineHandle pendingHide_;
    Sequence scaling_;
    Tween turning_;
};

/// Makes a character cheer now and then, between the sequences.
class MetaCharacterAnimationHandler : public Component {
public:
    Ref<Engine::SkeletonAnimation> SkeletonAnimation;
    /// The fewest and the most seconds between two gestures.
    Vec2 AnimationGestureFrecuency{5, 10};

    void Describe(Fields& fields) override;

protected:
    void OnStart() override { ScheduleGesture(); }
    void OnUpdate() override;

private:
    void ScheduleGesture();

    double nextAnimationGestureTime_ = 0;
};
