/*
 * Carries objects from arrival to burial. Adopt attaches them under the root and runs their hooks;
 * enabled components wait in `newcomers_` until StartNewcomers files them in `updating_`, which
 * RunHook walks. Leaving is deferred too: a stopped component stays listed, and a buried object
 * stays in memory, until EndFrame sweeps both.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/scene/transform.h"

namespace Engine {

World::World() : root_(MakeStage()) {
    // This flag sets the root apart from a stage. With no parent to take it from, it is set by
    // hand.
    root_->activeInHierarchy_ = true;
}

World& World::Current() {
    return RunState<World>();
}

std::unique_ptr<GameObject> World::MakeStage() {
    return std::unique_ptr<GameObject>(new GameObject("", std::make_unique<Transform>()));
}

void World::Adopt(GameObject& stage, GameObject* parent) {
    std::vector<Component*> arrived;
    for (GameObject* object : stage.Children()) {
        (parent != nullptr ? *parent : *root_).Attach(object->Detach());
        object->CollectActivityChanges(arrived);
    }
    // Held back until all the children are attached, so a hook of the first can already find the
    // last.
    GameObject::RunActivityHooks(arrived);
}

void World::Clear(bool keptToo) {
    const auto leaving = [this, keptToo] {
        std::vector<GameObject*> objects = root_->Children();
        std::erase_if(objects,
                      [keptToo](const GameObject* object) { return object->keptAcrossScenes_ && !keptToo; });
        return objects;
    };
    // Everything is disabled before anything is destroyed, so a disable hook still finds its managers.
    for (GameObject* object : leaving()) object->SetActive(false);
    // Listed afresh, since such a hook may have moved an object to the top.
    for (GameObject* object : leaving()) object->DestroyNow();
}

void World::RunHook(void (Component::*hook)()) {
    StartNewcomers();
    for (const Updating& entry : updating_) {
        if (entry.Target->running_) entry.Target->Run(hook);
    }
}

void World::Update() {
    RunHook(&Component::OnUpdate);
}

void World::LateUpdate() {
    RunHook(&Component::OnLateUpdate);
}

void World::OnEnabled(Component& component) {
    // One that is switched off and on again while still listed is not queued a second time.
    if (!std::exchange(component.listed_, true)) newcomers_.emplace_back(&component);
}

void World::StartNewcomers() {
    // OnStart may enable more components. They land in a fresh list and are started in the next
    // round.
    while (!newcomers_.empty()) {
        for (Component* component : std::exchange(newcomers_, {})) {
            if (component == nullptr) continue;
            component->listed_ = component->running_;
            if (!component->running_) continue;

            const int order = component->UpdateOrder();
            if (order != Component::NeverUpdated) {
                // Goes behind its equals: with orders -1000, 0 and 5 listed, a new 0 lands just
                // before the 5.
                updating_.insert(std::ranges::upper_bound(updating_, order, {}, &Updating::Order),
                                 {order, component});
            }
            if (!std::exchange(component->started_, true)) component->Run(&Component::OnStart);
        }
    }
}

void World::EndFrame() {
    // Destroying can mark further objects, so this repeats until a round adds none.
    do {
        for (GameObject* object : std::exchange(doomed_, {})) {
            if (object != nullptr) object->DestroyNow();
        }
        Routines::DropOrphans();
    } while (!doomed_.empty());

    if (std::exchange(hasLeavers_, false)) {
        std::erase_if(updating_, [](const Updating& entry) {
            entry.Target->listed_ = entry.Target->running_;
            return !entry.Target->running_;
        });
    }
    // Last, because the sweep above still reads components that may have died this frame.
    graveyard_.clear();
}

template <class F>
void World::NotifyActive(F notify) {
    for (Component* component : root_->GetAllInChildren<Component>()) {
        // Asked just before each call, since an earlier one may have changed the answer. A
        // disabled component on an active object is still told.
        if (component->created_ && component->IsAlive() && component->Owner().ActiveInHierarchy()) {
            LogFailures([&] { notify(*component); });
        }
    }
}

void World::NotifyPause(bool paused) {
    NotifyActive([paused](Component& component) { component.OnPause(paused); });
}

void World::NotifyFocus(bool focused) {
    NotifyActive([focused](Component& component) { component.OnFocus(focused); });
}

void World::NotifyQuit() {
    NotifyActive([](Component& component) { component.OnQuit(); });
}

}  // namespace Engine
