// The guide's speech bubble, authored at scale 0. It grows in, shows a line and then offers a button that
// completes the running stage. The character manager keeps it until the scene ends.
#pragma once

#include <functional>
#include <string>

#include "engine/animation/tween.h"
#include "sdk/prelude.h"

namespace TalwickSdk {

class TutorialTrigger;
class UILocalize;

class TutorialDialog : public Component {
public:
    Ref<UILocalize> Text;
    Ref<Transform> Tip;
    Ref<TutorialTrigger> NextButton;
    float AnimationTime = 0;
    Ease AnimationEase = Ease::OutQuad;

    void Describe(Fields& fields) override;

    virtual void Setup();
    /// The button shows `nextDelay` real seconds after the dialog has grown, and never if that is negative.
    virtual void ShowDialog(const std::string& localizationKey, float nextDelay);
    virtual void HideDialog(std::function<void()> callback);
    /// -1 turns the tip to the other side.
    virtual void UpdateTip(float value);

private:
    void ScaleTo(float scale, std::function<void()> done);
    Routine ShowNext(float delay);

    Vec2 intialScale_{1, 1};
    Tween scaling_;
};

}  // namespace TalwickSdk
