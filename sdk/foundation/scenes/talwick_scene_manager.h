// The one way to change scenes. A change releases the assets registered for release, waits for the
// counted asset loads, and then has the engine load the scene. Its state lasts for the run.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/assets.h"
#include "engine/core/event.h"
#include "sdk/prelude.h"

namespace TalwickSdk {

namespace SceneEvents {
/// Both with the new scene's name.
inline Event<std::string> OnStartLoadingScene;
inline Event<std::string> OnSceneLoaded;

inline void StartLoadingScene(const std::string& sceneName) {
    OnStartLoadingScene.Raise(sceneName);
}
inline void SceneLoaded(const std::string& sceneName) {
    OnSceneLoaded.Raise(sceneName);
}
}  // namespace SceneEvents

/// Additive keeps the objects that are there, and the active scene's name.
enum class LoadSceneMode { Single, Additive };

namespace TalwickSceneManager {

/// Returns at once; the scene arrives in a later frame.
void LoadScene(const std::string& sceneName, bool unloadUnsedAssets = false);
void LoadScene(const std::string& sceneName, LoadSceneMode mode, bool unloadUnsedAssets);

/// The progress of the latest change, from 0 to 1; 0 before the first.
float PercentageLoaded();
/// The active scene's name.
const std::string& GetActiveScene();
/// The scene that was active when the latest change began.
const std::string& LastScene();

/// `fetch` gives what keeps the asset loaded, or null when it fails.
void LoadCounted(const std::string& key, int tries, std::function<std::shared_ptr<const void>()> fetch);

/// Loads an asset in the next frame and holds it; a change of scene waits for it. `tries` is how often a
/// failed load is repeated.
template <class T>
void LoadAssetByKey(const std::string& key, int tries = 0) {
    LoadCounted(key, tries, [key]() -> std::shared_ptr<const void> {
        auto asset = Assets::TryGet<T>(key);
        return asset ? std::make_shared<Asset<T>>(std::move(asset)) : nullptr;
    });
}

/// Has an asset of LoadAssetByKey let go at every change of scene from now on.
void AddAssetKeyToRelease(const std::string& key);

}  // namespace TalwickSceneManager
}  // namespace TalwickSdk
