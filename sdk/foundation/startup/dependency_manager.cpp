/*
 * Runs a graph of start-up steps under a limit on how many load at once. StartLoading counts the
 * steps that the roots lead to and starts the ready ones; from then on each successful finish
 * drives the next round, by moving the step to ThingsDoneLoading, queueing its triggers and
 * scanning the list again. A step may finish inside its own start call, so these methods re-enter
 * each other and set their state before they hand control out. An empty ThingsToLoad ends the run,
 * once.
 */
#include "sdk/foundation/startup/dependency_manager.h"

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "sdk/foundation/analytics/analytics_manager.h"
#include "sdk/foundation/formatters/text_format.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/foundation/scenes/talwick_scene_manager.h"

namespace TalwickSdk {

namespace {
bool Holds(const std::vector<Ref<ILoadable>>& steps, const ILoadable* step) {
    return std::ranges::find(steps, step, &Ref<ILoadable>::Get) != steps.end();
}
}  // namespace

void DependencyManager::Describe(Fields& fields) {
    Singleton::Describe(fields);
    fields("StartLoadingAutomatically", StartLoadingAutomatically);
    fields("ShouldntDestroyOnLoad", ShouldntDestroyOnLoad);
    fields("LoadNextScene", LoadNextScene);
    fields("SceneToLoad", SceneToLoad);
    fields("ThingsToLoadAtTheSameTime", ThingsToLoadAtTheSameTime);
    fields("ThingsToLoad", ThingsToLoad);
}

void DependencyManager::OnStart() {
    if (StartLoadingAutomatically) StartLoading();
}

void DependencyManager::StartLoading() {
    // All of this precedes the scan, because steps that finish at once can complete the graph, and
    // load the next scene, inside it.
    initialTime_ = Time::Now();
    currentScene_ = TalwickSceneManager::GetActiveScene();
    if (ShouldntDestroyOnLoad) Owner().KeepAcrossScenes();
    CalculateThingsToLoad(ThingsToLoad);
    SeeIfThingsReadyToLoad();
    CheckIfFinished();
}

// Depth first, by id. Marking a step before its triggers are walked ends cycles, and a step
// reached by two paths counts once. The ids must be set by now, which ILoadable::OnEnable does.
void DependencyManager::CalculateThingsToLoad(const std::vector<Ref<ILoadable>>& steps) {
    for (const auto& step : steps) {
        if (std::ranges::count(alreadyChecked_, step->Id) != 0) continue;
        alreadyChecked_.push_back(step->Id);
        CalculateThingsToLoad(step->Triggers);
    }
}

void DependencyManager::SeeIfThingsReadyToLoad() {
    // By position: a step that finishes at once changes the list, and scans it again, before it returns.
    for (std::size_t i = 0; i < ThingsToLoad.size() && thingsLoading_ < ThingsToLoadAtTheSameTime; ++i) {
        ILoadable& step = *ThingsToLoad[i];
        if (!step.IsLoading && AllDependenciesLoaded(step)) StartStep(step);
    }
}

// A step without dependencies passes. A failed step is not put in ThingsDoneLoading, so whatever
// depends on it stays pending.
bool DependencyManager::AllDependenciesLoaded(const ILoadable& step) const {
    return std::ranges::all_of(step.Dependencies, [this](const std::string& id) {
        return std::ranges::any_of(ThingsDoneLoading,
                                   [&](const Ref<ILoadable>& done) { return done && done->Id == id; });
    });
}

void DependencyManager::StartStep(ILoadable& step) {
    LogHelper::LogSdk(TextFormat::Format("{0} Started Loading. Current Load time: {1}", step.Id, LoadTime()),
                      LogHelper::DEPENDENCY_MANAGER_TAG);
    // Count, subscription and flag come first: the step may report back before its StartLoading
    // returns, and the event would otherwise be missed.
    ++thingsLoading_;
    WhileAlive(step.OnFinishedLoading, [this, &step] { SomethingFinished(step); });
    step.IsLoading = true;
    step.StartLoading();
}

void DependencyManager::SomethingFinished(ILoadable& step) {
    LogHelper::LogSdk(TextFormat::Format("{0} Finished Loading. Current Load time: {1}", step.Id, LoadTime()),
                      LogHelper::DEPENDENCY_MANAGER_TAG);
    step.OnFinishedLoading.Unsubscribe(this);
    // A failed step keeps its slot and its place in ThingsToLoad, so CheckIfFinished cannot pass.
    if (!step.IsLoaded) return OnSomethingFailed.Raise(step.Id);

    --thingsLoading_;
    ThingsDoneLoading.emplace_back(&step);
    // With 5 steps counted and 2 done this gives 0.4.
    percentageLoaded_ =
        static_cast<float>(ThingsDoneLoading.size()) / static_cast<float>(alreadyChecked_.size());
    OnSomethingFinished.Raise(step.Id);

    AddDependenciesToThingsToLoad(step);
    std::erase_if(ThingsToLoad, [&](const Ref<ILoadable>& pending) { return pending.Get() == &step; });
    SeeIfThingsReadyToLoad();
    CheckIfFinished();
}

void DependencyManager::AddDependenciesToThingsToLoad(const ILoadable& step) {
    for (const auto& trigger : step.Triggers) {
        if (Holds(ThingsDoneLoading, trigger) || Holds(ThingsToLoad, trigger)) continue;
        // The scan skips steps marked as loading, so a queued one must start unmarked.
        trigger->IsLoading = false;
        ThingsToLoad.push_back(trigger);
    }
}

void DependencyManager::CheckIfFinished() {
    // When the last step finishes inside a scan, the outer callers arrive here again, and the flag
    // turns them away.
    if (!ThingsToLoad.empty() || changingScene_) return;
    changingScene_ = true;
    percentageLoaded_ = 1;
    if (const auto analytics = AnalyticsManager::Instance()) {
        analytics->TrackDependencyLoadEvent(LoadTime(), currentScene_);
    }
    if (LoadNextScene && !SceneToLoad.empty()) TalwickSceneManager::LoadScene(SceneToLoad);
    OnEverythingLoaded.Raise();
}

float DependencyManager::LoadTime() const {
    return static_cast<float>(Time::Now() - initialTime_);
}

}  // namespace TalwickSdk
