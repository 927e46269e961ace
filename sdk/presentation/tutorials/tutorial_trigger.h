// Starts, completes or skips tutorial stages when something happens to its object. A subclass listens to game
// events and passes rules to TryTriggerAction. An override of a hook calls the base.
#pragma once

#include <string>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "sdk/presentation/tutorials/tutorial_models.h"

namespace TalwickSdk {

class TutorialTrigger : public Component, public IPointerHandler, public IColliderHandler {
public:
    /// For one occurrence they fire in this order.
    std::vector<TutorialTriggerModel> TriggerModels;

    void Describe(Fields& fields) override;

    void OnPointerClick(const Touch& touch) override;
    void OnPointerEnter(const Touch& touch) override;
    void OnColliderEnter() override;
    void OnColliderPress() override { mouseIn_ = true; }
    void OnColliderRelease() override;
    void OnColliderExit() override { mouseIn_ = false; }

    /// Fires one rule after its delay. What is still waiting when any stage starts is dropped.
    virtual void TryTriggerAction(const TutorialTriggerModel& model);
    virtual void TriggerAction(const TutorialTriggerModel& model);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnDestroy() override;

    /// That stage has become ready to start.
    virtual void Retrigger(const std::string& tutorialId, const std::string& stageName);
    /// That tutorial has ended.
    virtual void Retrigger(const std::string& tutorialId);

    /// Tries every rule of that kind.
    void FireRules(TutorialTriggerType type);

private:
    static bool CanBeTriggerAfter(TutorialTriggerType type);

    void ListenToOwnPanel();
    void SubscribeToRetriggers();
    void SomeStageStarted() { StopRoutines(); }
    Routine TriggerAfterSeconds(TutorialTriggerModel model);
    Routine TriggerAfterFrames(TutorialTriggerModel model);

    Subscription panelHidden_;
    bool suscribed_ = false;
    bool mouseIn_ = false;
};

}  // namespace TalwickSdk
