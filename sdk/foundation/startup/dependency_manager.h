// Runs a scene's start-up steps in dependency order, once. It lives with its scene, or for the whole run
// (with everything under its object) when ShouldntDestroyOnLoad is set. A step that fails or never
// reports stalls the graph.
#pragma once

#include <string>
#include <vector>

#include "sdk/foundation/startup/singleton.h"

namespace TalwickSdk {

class DependencyManager : public Singleton<DependencyManager> {
public:
    static inline Event<> OnEverythingLoaded;
    /// With the step's id.
    static inline Event<std::string> OnSomethingFailed;
    static inline Event<std::string> OnSomethingFinished;

    bool StartLoadingAutomatically = true;
    bool ShouldntDestroyOnLoad = false;
    bool LoadNextScene = true;
    std::string SceneToLoad;
    /// How many steps may be started and not yet finished.
    int ThingsToLoadAtTheSameTime = 1;
    /// The pending steps: the roots at first, later the queued triggers too. Empty when the graph is done.
    std::vector<Ref<ILoadable>> ThingsToLoad;
    std::vector<Ref<ILoadable>> ThingsDoneLoading;

    void Describe(Fields& fields) override;

    void StartLoading();
    /// From 0 to 1.
    float PercentageLoaded() const { return percentageLoaded_; }

protected:
    void OnStart() override;

private:
    void CalculateThingsToLoad(const std::vector<Ref<ILoadable>>& steps);
    void SeeIfThingsReadyToLoad();
    bool AllDependenciesLoaded(const ILoadable& step) const;
    void StartStep(ILoadable& step);
    void SomethingFinished(ILoadable& step);
    void AddDependenciesToThingsToLoad(const ILoadable& step);
    void CheckIfFinished();
    float LoadTime() const;

    float percentageLoaded_ = 0;
    int thingsLoading_ = 0;
    bool changingScene_ = false;
    double initialTime_ = 0;
    std::string currentScene_;
    /// The ids of all the steps that the roots lead to.
    std::vector<std::string> alreadyChecked_;
};

}  // namespace TalwickSdk
