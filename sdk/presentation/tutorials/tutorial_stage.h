// On the root of a stage's panel, and the base of every kind of stage. It decides when the stage is done. The
// panel is kept between showings, so Setup must undo what an earlier one left.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "sdk/presentation/tutorials/tutorial_models.h"

namespace TalwickSdk {

class TutorialTrigger;

class TutorialStage : public Component {
public:
    std::string TutorialId;

    void Describe(Fields& fields) override;

    /// Just before the panel shows. `trigger` may be null.
    virtual void Setup(const TutorialStageModel& model, TutorialTrigger* trigger);
    /// Once the panel has shown. A stage that does its work at once does it here, and then completes.
    virtual void StageShown() {}
    /// A stage with a closing animation calls these two when that is over.
    virtual void HandleStageCompletion();
    virtual void HandleTutorialSkipped();

protected:
    /// An override calls this first.
    void OnEnable() override;

    /// Empty until Setup.
    std::optional<TutorialStageModel> model_;
    Ref<TutorialTrigger> trigger_;

private:
    void CompleteStage(const std::string& tutId, const std::string& stageName);
    void SkipTutorial(const std::string& tutId, const std::string& stageName);
    bool Shows(const std::string& tutId, const std::string& stageName) const;
};

}  // namespace TalwickSdk
