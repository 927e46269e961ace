// Scenes and templates: objects made from the files described in docs/scenes.md.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Engine {

struct Blueprint;

/// A file under templates/, with the templates it includes worked in.
class Template {
public:
    explicit Template(std::shared_ptr<const Blueprint> root) : root_(std::move(root)) {}

    static std::shared_ptr<const Template> Load(const std::string& key);
    /// `name` stands for the file in messages. Throws ContentError.
    static std::shared_ptr<const Template> Parse(const Json& json, const std::string& name);

    /// The new object keeps the local placement that the file gives it. With `active` false no hook runs
    /// until it is activated. Throws ContentError, and then leaves nothing behind.
    GameObject& Build(GameObject* parent, bool active = true) const;

    const Blueprint& Root() const { return *root_; }

private:
    std::shared_ptr<const Blueprint> root_;
};

/// Template::Build, but a missing or faulty template gives an error line and null.
GameObject* Instantiate(const Asset<Template>& source, GameObject* parent = nullptr, bool active = true);
GameObject* Instantiate(const std::string& key, GameObject* parent = nullptr, bool active = true);

namespace Scenes {

/// With the scene's name, after its objects are enabled and before they start.
inline Event<std::string> OnLoaded;

bool Exists(const std::string& name);
/// Replaces the current scene at the start of the next frame.
void Load(std::string name);
/// A faulty scene gives an error line and false, and the current one stays.
bool LoadNow(const std::string& name);
/// Adds the scene's objects to the current one, which keeps its name. Fails as LoadNow does.
bool AddNow(const std::string& name);
/// Builds the scene, runs none of it and throws it away. Throws ContentError.
void Check(const std::string& name);
const std::string& ActiveName();

/// The unnamed parent of the top-level objects.
GameObject& Root();

/// The first in scene order that is on an active object, or null.
template <class T>
T* FindFirst() {
    for (T* component : Root().GetAllInChildren<T>()) {
        if (component->Owner().ActiveInHierarchy()) return component;
    }
    return nullptr;
}

}  // namespace Scenes
}  // namespace Engine
