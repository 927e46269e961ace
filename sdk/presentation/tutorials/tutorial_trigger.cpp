/*
 * Turns what happens to an object into tutorial actions. Engine hooks and panel events go to
 * FireRules, which picks the rules of that type; TryTriggerAction applies the delay, and
 * TriggerAction calls the manager or raises an event. Rules that listen for retriggers are also
 * tried when their stage becomes ready or a tutorial ends. Delayed rules wait in routines, which
 * are all stopped when a stage starts.
 */
#include "sdk/presentation/tutorials/tutorial_trigger.h"

#include "engine/core/fields.h"
#include "sdk/foundation/startup/dependency_manager.h"
#include "sdk/presentation/panels/panels_events.h"
#include "sdk/presentation/tutorials/tutorials_events.h"
#include "sdk/presentation/tutorials/tutorials_manager.h"

namespace TalwickSdk {

void TutorialTrigger::Describe(Fields& fields) {
    fields("TriggerModels", TriggerModels);
}

void TutorialTrigger::OnEnable() {
    WhileEnabled(DependencyManager::OnEverythingLoaded,
                 [this] { FireRules(TutorialTriggerType::OnEverythingLoaded); });
    WhileEnabled(TutorialsEvents::OnStageStarted, &TutorialTrigger::SomeStageStarted);
    ListenToOwnPanel();
    // Here and below a copy is walked, since an action may replace the rules.
    for (const TutorialTriggerModel& rule : std::vector(TriggerModels)) {
        // The action precedes the subscription, so the first listening rule does not hear events
        // that its own immediate action raises.
        if (rule.TriggerType == TutorialTriggerType::OnEnable) TryTriggerAction(rule);
        if (rule.ListenForRetriggers) SubscribeToRetriggers();
    }
}

void TutorialTrigger::ListenToOwnPanel() {
    const Ref<PanelGameObject> own = Owner().Get<PanelGameObject>();
    if (!own) return;
    // Builds a listener for one rule type. The panel events are raised for other panels too, hence
    // the comparison of ids. It asks IsEnabled, not IsActiveAndEnabled, because the object is
    // already inactive when its panel is reported hidden.
    const auto fire = [this, own](TutorialTriggerType type) {
        return [this, own, type](const PanelModel& panel, int /*pmId*/) {
            if (IsEnabled() && panel.PanelGO.Id() == own.Id()) FireRules(type);
        };
    };
    WhileEnabled(PanelsEvents::OnPanelShown, fire(TutorialTriggerType::OnPanelShown));
    // A panel is already inactive, and this trigger with it, when it is reported hidden.
    panelHidden_.Cancel();
    // This subscription outlasts disabling, so each OnEnable replaces the previous one; otherwise
    // a second enabling would make every hidden rule fire twice.
    panelHidden_ = WhileAlive(PanelsEvents::OnPanelHidden, fire(TutorialTriggerType::OnPanelHidden));
}

// Called once for each listening rule, but suscribed_ lets only the first call subscribe: three
// such rules still give one pair of listeners. A disabled trigger returns before the flag is set,
// so it can subscribe later.
void TutorialTrigger::SubscribeToRetriggers() {
    // An action may have disabled the trigger.
    if (!IsActiveAndEnabled() || std::exchange(suscribed_, true)) return;
    // The lambdas choose between the two overloads of Retrigger by their number of arguments.
    WhileEnabled(TutorialsEvents::OnStageIsReadyToStart,
                 [this](const std::string& id, const std::string& stageName) { Retrigger(id, stageName); });
    WhileEnabled(TutorialsEvents::OnTutorialCompleted, [this](const std::string& id) { Retrigger(id); });
}

void TutorialTrigger::OnDisable() {
    // The WhileEnabled subscriptions end with disabling, so the next OnEnable has to make them
    // again.
    suscribed_ = false;
    FireRules(TutorialTriggerType::OnDisable);
}

void TutorialTrigger::OnStart() {
    FireRules(TutorialTriggerType::OnStart);
}

void TutorialTrigger::OnDestroy() {
    FireRules(TutorialTriggerType::OnDestroy);
}

void TutorialTrigger::OnPointerClick(const Touch& /*touch*/) {
    FireRules(TutorialTriggerType::OnClick);
}

void TutorialTrigger::OnPointerEnter(const Touch& /*touch*/) {
    FireRules(TutorialTriggerType::OnEnter);
}

void TutorialTrigger::OnColliderEnter() {
    mouseIn_ = true;
    FireRules(TutorialTriggerType::OnEnter);
}

void TutorialTrigger::OnColliderRelease() {
    // A release is a click only if the pointer entered or pressed and has not left since. The
    // exchange uses that up, so a second release does nothing.
    if (std::exchange(mouseIn_, false)) FireRules(TutorialTriggerType::OnClick);
}

void TutorialTrigger::FireRules(TutorialTriggerType type) {
    for (const TutorialTriggerModel& rule : std::vector(TriggerModels)) {
        if (rule.TriggerType == type) TryTriggerAction(rule);
    }
}

void TutorialTrigger::Retrigger(const std::string& tutorialId, const std::string& stageName) {
    for (const TutorialTriggerModel& rule : std::vector(TriggerModels)) {
        // The trigger type is not compared, so a rule for OnClick can fire here without a click.
        if (rule.ListenForRetriggers && rule.TutorialId == tutorialId && rule.StageName == stageName) {
            TryTriggerAction(rule);
        }
    }
}

// The ended tutorial's id is ignored and rules for other tutorials are tried too. For a StartStage
// rule the manager still decides whether the stage can start.
void TutorialTrigger::Retrigger(const std::string& /*tutorialId*/) {
    for (const TutorialTriggerModel& rule : std::vector(TriggerModels)) {
        if (rule.ListenForRetriggers) TryTriggerAction(rule);
    }
}

// With these types the object is inactive or going away, so a routine on it could not be relied on
// to finish the wait.
bool TutorialTrigger::CanBeTriggerAfter(TutorialTriggerType type) {
    return type != TutorialTriggerType::OnDisable && type != TutorialTriggerType::OnDestroy &&
           type != TutorialTriggerType::OnPanelHidden;
}

void TutorialTrigger::TryTriggerAction(const TutorialTriggerModel& model) {
    const bool delayed = model.TriggerAfterSeconds > 0 || model.TriggerAfterFrames > 0;
    // An OnDisable rule with a delay of 2 seconds therefore fires at once.
    if (!delayed || !CanBeTriggerAfter(model.TriggerType)) return TriggerAction(model);
    // A delayed rule on an inactive object is dropped, not fired early.
    if (!Owner().ActiveInHierarchy()) return;
    StartRoutine(model.TriggerAfterSeconds > 0 ? TriggerAfterSeconds(model) : TriggerAfterFrames(model));
}

// The rule is taken by value because the caller's copy of the list is gone by the time the wait
// ends. A reference would dangle.
Routine TutorialTrigger::TriggerAfterSeconds(TutorialTriggerModel model) {
    co_await RealSeconds(model.TriggerAfterSeconds);
    TriggerAction(model);
}

Routine TutorialTrigger::TriggerAfterFrames(TutorialTriggerModel model) {
    for (int frame = 0; frame < model.TriggerAfterFrames; ++frame) co_await NextFrame();
    TriggerAction(model);
}

void TutorialTrigger::TriggerAction(const TutorialTriggerModel& model) {
    // Starting goes straight to the manager, with this trigger as the source. Completing and
    // skipping go out as events, so that the showing stage can do its closing work first.
    switch (model.Action) {
        case TutorialAction::StartStage:
            if (const auto manager = TutorialsManager::Instance())
                manager->StartStage(model.TutorialId, model.StageName, this);
            break;
        case TutorialAction::CompleteStage:
            TutorialsEvents::CompleteStage(model.TutorialId, model.StageName);
            break;
        case TutorialAction::SkipTutorial:
            TutorialsEvents::SkipTutorial(model.TutorialId, model.StageName);
            break;
    }
}

}  // namespace TalwickSdk
