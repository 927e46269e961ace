/*
 * Takes a scene change through its phases: waiting for counted asset loads, unloading unused
 * assets if asked, and loading the scene. LoadScene records the change and releases the registered
 * assets. CheckIfAllAssetLoadsFinished, called from there and after every load, moves on once as
 * many loads have finished as were started. The later phases are posted to the dispatcher, and
 * ArriveInScene ends the change by loading the scene and raising its event. The phases share one
 * State, from which PercentageLoaded also works out the progress.
 */
#include "sdk/foundation/scenes/talwick_scene_manager.h"

#include <map>

#include "engine/core/clock.h"
#include "engine/core/run_state.h"
#include "engine/scene/scene.h"
#include "sdk/foundation/analytics/analytics_manager.h"
#include "sdk/foundation/helpers/log_helper.h"

namespace TalwickSdk::TalwickSceneManager {

namespace {
enum class OperationType { AssetLoads, UnusedAssets, Scene };

struct SceneChange {
    std::string SceneToLoad;
    LoadSceneMode Mode = LoadSceneMode::Single;
    bool UnloadUnusedAssets = false;
    double InitialTime = 0;
};

struct State {
    std::vector<std::string> AssetKeysToRelease;
    std::map<std::string, std::shared_ptr<const void>> KeyedAssetReferences;
    int AssetLoadsStarted = 0;
    int AssetLoadsFinished = 0;
    float AssetLoadPercentage = 0;

    SceneChange Change;
    std::string LastScene;
    OperationType CurrentOperation = OperationType::AssetLoads;
    /// The phases of the latest change.
    int AsyncOperations = 0;
    bool WaitingForAssetLoads = false;
    /// From the end of that wait until the scene has arrived.
    bool UnderWay = false;
};

State& Current() {
    return RunState<State>();
}

void ArriveInScene() {
    State& state = Current();
    // Copied, because the new scene may begin another change, which overwrites Change and
    // LastScene while the event and the analytics below still need these values.
    const SceneChange change = state.Change;
    const std::string prevSceneName = state.LastScene;
    // Before the new scene comes alive, since it may start loads, and a change, of its own.
    state.UnderWay = false;
    // Loads still pending stay counted: 5 started and 4 finished become 1 and 0, so the next
    // change waits for the one that is left.
    state.AssetLoadsStarted -= std::exchange(state.AssetLoadsFinished, 0);

    const auto load = change.Mode == LoadSceneMode::Single ? Scenes::LoadNow : Scenes::AddNow;
    if (!load(change.SceneToLoad)) return;
    SceneEvents::SceneLoaded(change.SceneToLoad);
    if (const auto analytics = AnalyticsManager::Instance()) {
        analytics->TrackSceneLoadEvent(static_cast<float>(Time::Now() - change.InitialTime), prevSceneName,
                                       change.SceneToLoad);
    }
}

void FinishSceneLoad() {
    // Set before posting, so PercentageLoaded already reports the scene phase while the call waits
    // its turn.
    Current().CurrentOperation = OperationType::Scene;
    Dispatcher().Post(ArriveInScene);
}

void CheckIfAllAssetLoadsFinished() {
    State& state = Current();
    // With no loads at all the counters are equal at 0, and a change passes straight through from
    // LoadScene.
    if (!state.WaitingForAssetLoads || state.AssetLoadsFinished != state.AssetLoadsStarted) return;
    state.WaitingForAssetLoads = false;
    state.UnderWay = true;
    if (!state.Change.UnloadUnusedAssets) return FinishSceneLoad();

    state.CurrentOperation = OperationType::UnusedAssets;
    Dispatcher().Post([] {
        Assets::UnloadUnused();
        FinishSceneLoad();
    });
}

void ReleaseAssets() {
    for (const std::string& key : Current().AssetKeysToRelease) {
        if (Current().KeyedAssetReferences.erase(key) == 0) {
            LogHelper::LogWarning(fmt::format("'{}' is to be released, but is not a loaded asset", key));
        }
    }
}
}  // namespace

void LoadScene(const std::string& sceneName, bool unloadUnsedAssets) {
    LoadScene(sceneName, LoadSceneMode::Single, unloadUnsedAssets);
}

void LoadScene(const std::string& sceneName, LoadSceneMode mode, bool unloadUnsedAssets) {
    // Listeners run before the state is touched, so LastScene() still gives them the scene
    // recorded by the previous change.
    SceneEvents::StartLoadingScene(sceneName);
    State& state = Current();
    // The name may be LastScene itself, so it is copied before that changes.
    state.Change = {sceneName, mode, unloadUnsedAssets, Time::Now()};
    state.LastScene = GetActiveScene();
    state.AsyncOperations = unloadUnsedAssets ? 3 : 2;
    ReleaseAssets();
    // A change that is already under way only gets a new destination.
    state.WaitingForAssetLoads = !state.UnderWay;
    CheckIfAllAssetLoadsFinished();
}

// Each phase has an equal share. With three phases and one of two loads finished, the result is
// 0.5 / 3, about 0.17; unloading gives 1/3, the scene under way 2/3, and its arrival 1.
float PercentageLoaded() {
    const State& state = Current();
    if (state.AsyncOperations == 0) return 0;
    const auto phases = static_cast<float>(state.AsyncOperations);
    switch (state.CurrentOperation) {
        case OperationType::AssetLoads:
            return state.AssetLoadPercentage / phases;
        case OperationType::UnusedAssets:
            return 1 / phases;
        case OperationType::Scene:
            break;
    }
    return state.UnderWay ? (phases - 1) / phases : 1;
}

const std::string& GetActiveScene() {
    return Scenes::ActiveName();
}

const std::string& LastScene() {
    return Current().LastScene;
}

void LoadCounted(const std::string& key, int tries, std::function<std::shared_ptr<const void>()> fetch) {
    Current().CurrentOperation = OperationType::AssetLoads;
    ++Current().AssetLoadsStarted;
    Dispatcher().Post([key, tries, fetch = std::move(fetch)] {
        State& state = Current();
        if (auto asset = fetch()) {
            state.KeyedAssetReferences[key] = std::move(asset);
        } else {
            LogHelper::LogError(fmt::format("Failed to load the asset '{}'", key));
            // The retry counts as started before the failed try counts as finished. A single load
            // goes from 1 started and 0 finished to 2 and 0, then 2 and 1, so a waiting change
            // cannot slip through between tries. With `tries` at 2, the fetch runs at most three
            // times.
            if (tries > 0) LoadCounted(key, tries - 1, fetch);
        }
        ++state.AssetLoadsFinished;
        state.AssetLoadPercentage =
            static_cast<float>(state.AssetLoadsFinished) / static_cast<float>(state.AssetLoadsStarted);
        // The load that evens out the counters is the one that sets a waiting change going.
        CheckIfAllAssetLoadsFinished();
    });
}

void AddAssetKeyToRelease(const std::string& key) {
    auto& keys = Current().AssetKeysToRelease;
    // A second entry for the same key would find nothing left to erase in ReleaseAssets and log a
    // warning.
    if (std::ranges::count(keys, key) == 0) keys.push_back(key);
}

}  // namespace TalwickSdk::TalwickSceneManager
