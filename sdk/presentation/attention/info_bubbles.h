// Short-lived text bubbles, one per id at a time. The scene's manager borrows each from its pool; the bubble
// grows in, stays, shrinks out and is given back.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "sdk/foundation/startup/singleton.h"

namespace Engine {
class Text;
}

namespace TalwickSdk {

class ObjectPool;

struct InfoBubbleModel {
    std::string Id;
    Ref<GameObject> Instance;
};

/// On the root of a bubble template, which is authored at scale 0.
class InfoBubbleDialog : public Component {
public:
    Ref<Text> Label;
    /// In game seconds.
    float StayDuration = 0;
    /// In real seconds.
    float ScaleDuration = 0;
    Ease InScaleEase = Ease::OutBack;
    Ease OutScaleEase = Ease::InBack;

    void Describe(Fields& fields) override;

    const InfoBubbleModel& BubbleModel() const { return bubbleModel_; }

    virtual void TriggerNotification(const InfoBubbleModel& bubbleModel, Vec2 offset,
                                     const std::string& textToShow);
    virtual void ShowNotification();
    virtual void HideNotification();

    /// Ends the growing or shrinking and the scheduled hide, so that neither outlasts this showing.
    void StopAnimating();

protected:
    virtual float SecondsToStay() const { return StayDuration; }

    InfoBubbleModel bubbleModel_;

private:
    Tween scaling_;
    RoutineHandle scheduledHide_;
};

class InfoBubbleManager : public Singleton<InfoBubbleManager> {
public:
    Ref<ObjectPool> Pool;

    void Describe(Fields& fields) override;

    /// Null while a bubble of that id shows, or if the pool has no such template. `offset` is in the parent's
    /// units.
    virtual GameObject* TriggerInfoBubble(const std::string& prefabName, const std::string& id,
                                          GameObject* parent, const std::string& text, Vec2 offset = {});
    virtual void ForceHideInfoBubble(const std::string& id, bool withAnimation);
    /// Does nothing for a bubble that is not showing.
    virtual void RemoveFromShowing(InfoBubbleDialog* bubble);

protected:
    /// A bubble from the pool that already counts as showing, for the caller to start; or null.
    InfoBubbleDialog* Borrow(const std::string& prefabName, const std::string& id, GameObject* parent);
    InfoBubbleDialog* FindShowing(const std::string& id) const;

    /// An entry is empty if its bubble was destroyed along with its parent.
    std::vector<Ref<InfoBubbleDialog>> bubbles_;
};

}  // namespace TalwickSdk
