// A named node of the scene. It owns its components and its children, and is owned by its parent or by
// the scene. Sibling order is hook order and, under a canvas, draw order.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace Engine {

class Component;
class RectTransform;
class Transform;

class GameObject final : public Object {
public:
    /// An empty, active object; at the top of the scene when `parent` is null.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    /// The same, with a RectTransform.
    static GameObject& CreateRect(std::string name, GameObject* parent = nullptr);
    ~GameObject() override;

    std::string Name;
    /// What the object is to a raycast.
    std::string Layer;

    /// "Canvas/Dialog/Title".
    std::string Path() const;
    Transform& GetTransform() const { return *transform_; }
    /// Null unless the object is part of the interface.
    RectTransform* GetRect() const;

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// Runs the hooks of the whole subtree before it returns.
    void SetActive(bool active);

    /// Null at the top of the scene.
    GameObject* Parent() const;
    void SetParent(GameObject* parent, bool keepWorldPosition = true);
    /// True for the object itself too.
    bool IsWithin(const GameObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(children_.size()); }
    GameObject& Child(int index) const { return *children_.at(index); }
    /// A copy, safe to walk while the tree changes within this frame.
    std::vector<GameObject*> Children() const;
    /// The shallowest descendant of that name; "Row/Icon" repeats the search from each match. Null if none.
    GameObject* Find(std::string_view path) const;
    int SiblingIndex() const;
    /// Clamps.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    /// On an active object the component is created and enabled before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Add(std::move(component));
        return added;
    }
    Component& Add(std::unique_ptr<Component> component);

    /// The transform comes first.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// T may be a base class or an interface. Null if there is none.
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (auto* match = As<T>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        for (const auto& component : components_) {
            if (auto* match = As<T>(component.get())) found.push_back(match);
        }
        return found;
    }

    /// These three begin with the object itself, and include inactive objects.
    template <class T>
    T* GetInChildren() const {
        T* match = Get<T>();
        for (auto child = children_.begin(); match == nullptr && child != children_.end(); ++child) {
            match = (*child)->GetInChildren<T>();
        }
        return match;
    }

    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> found = GetAll<T>();
        for (const auto& child : children_) {
            for (T* match : child->GetAllInChildren<T>()) found.push_back(match);
        }
        return found;
    }

    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match != nullptr || parent_ == nullptr ? match : parent_->GetInParents<T>();
    }

    /// A copy of the subtree and of every described field. References within it point into the copy.
    GameObject& Clone(GameObject* parent) const;

    /// At the end of the frame.
    void Destroy();
    /// Runs the hooks, leaves the tree and empties every Ref at once. The memory lasts until the end of
    /// the frame, so code that is running in the object may finish.
    void DestroyNow();

    /// Moves the object to the top of the scene and spares it when the next scene loads.
    void KeepAcrossScenes();

private:
    friend class Component;
    friend class Transform;
    friend class World;

    GameObject(std::string name, std::unique_ptr<Transform> transform);

    static GameObject& Spawn(std::string name, std::unique_ptr<Transform> transform, GameObject* parent);

    /// A template, so that this header need not include component.h.
    template <class T, class C>
    static T* As(C* component) {
        return dynamic_cast<T*>(component);
    }

    std::unique_ptr<GameObject> Detach();
    void Attach(std::unique_ptr<GameObject> child);
    /// Brings ActiveInHierarchy up to date in the subtree and runs the hooks that follow from it.
    void RefreshActivity();
    void CollectActivityChanges(std::vector<Component*>& changed);
    static void RunActivityHooks(const std::vector<Component*>& changed);
    void RetireSubtree();

    GameObject* parent_ = nullptr;
    Transform* transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool keptAcrossScenes_ = false;
    bool dying_ = false;
};

}  // namespace Engine
