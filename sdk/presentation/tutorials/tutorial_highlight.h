// A stage that darkens the screen and lifts chosen objects above the darkening, so that only they can be
// touched. It does not know them: it announces itself, and they answer. It borrows them until the stage
// completes, is skipped or is hidden.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "sdk/presentation/tutorials/tutorial_stage.h"

namespace Engine {
class Image;
}

namespace TalwickSdk {

/// Where a lifted object came from.
struct HighlightedItem {
    Ref<GameObject> Item;
    /// Empty, with HadParent, once the old parent has been destroyed.
    Ref<GameObject> Parent;
    bool HadParent = false;
    int SiblingIndex = 0;
    bool TranslatePosition = false;
    Vec2 LocalPosition;
    Vec2 Scale;
};

class TutorialStageWithHighlight : public TutorialStage {
public:
    /// The darkening, and the parent of the lifted objects.
    Ref<Image> Parent;
    /// Real seconds before the darkening shows.
    float HighlightDelay = 0;

    void Describe(Fields& fields) override;

    void Setup(const TutorialStageModel& model, TutorialTrigger* trigger) override;
    void HandleStageCompletion() override;
    void HandleTutorialSkipped() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual Routine Highlight();
    /// The object stays where it is on the screen, be it of the world or of the interface. With
    /// `translatePos`, a rectangle that is on no canvas is moved to where the camera shows its position,
    /// and any object gets its old local position back at the end.
    virtual void HighlightItem(GameObject* item, bool translatePos);

    /// In the order of lifting.
    std::vector<HighlightedItem> highlightedObjects_;

private:
    void EndHighlight();

    RoutineHandle highlighting_;
};

/// Has its object lifted when that stage's darkening shows.
class TutorialHighlightItem : public Component {
public:
    std::string TutorialId;
    std::string StageName;
    bool TranslatePosition = false;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    void HighlightTutorialShown(const std::string& tutorialId, const std::string& stageName);
};

}  // namespace TalwickSdk
