// The engine's own view of the scene: it owns the root, calls the per-frame hooks and frees the dead.
// One per run. Nothing outside engine/scene includes this.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

class World {
public:
    World();

    static World& Current();

    GameObject& Root() const { return *root_; }

    /// A parent outside the scene, under which objects are put together without any hook running.
    static std::unique_ptr<GameObject> MakeStage();
    /// Moves the children of a stage into the scene and brings them alive together.
    void Adopt(GameObject& stage, GameObject* parent);
    /// Destroys what is not kept across scenes, or everything.
    void Clear(bool keptToo);

    void Update();
    void LateUpdate();
    void StartNewcomers();
    /// Destroys what was marked and frees what is dead.
    void EndFrame();

    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();

    void OnEnabled(Component& component);
    void OnDisabled() { hasLeavers_ = true; }
    void DestroyLater(GameObject& object) { doomed_.emplace_back(&object); }
    void Bury(std::unique_ptr<Object> dead) { graveyard_.push_back(std::move(dead)); }

    std::string ActiveScene;
    std::string PendingScene;

private:
    struct Updating {
        int Order;
        Component* Target;
    };

    void RunHook(void (Component::*hook)());
    template <class F>
    void NotifyActive(F notify);

    std::unique_ptr<GameObject> root_;
    std::vector<Updating> updating_;
    /// Enabled since the last StartNewcomers, so that `updating_` never changes while it is walked.
    std::vector<Ref<Component>> newcomers_;
    bool hasLeavers_ = false;
    std::vector<Ref<GameObject>> doomed_;
    std::vector<std::unique_ptr<Object>> graveyard_;
};

}  // namespace Engine
