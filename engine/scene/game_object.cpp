/*
 * Keeps the tree of game objects: who owns whom, which of them are active, and how they move and
 * end. A parent owns its children and each object its components, the transform first. Whatever
 * can change activity, such as spawning, moving or dying, calls RefreshActivity, which settles the
 * flags of the whole subtree before it runs a hook. Attach and Detach only relink, so their
 * callers must see to activity themselves.
 */
#include "engine/scene/game_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/references.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace Engine {

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform)
    : Name(std::move(name)), transform_(transform.get()) {
    transform->owner_ = this;
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject& GameObject::Spawn(std::string name, std::unique_ptr<Transform> transform, GameObject* parent) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name), std::move(transform)));
    GameObject& object = *owned;
    (parent != nullptr ? *parent : World::Current().Root()).Attach(std::move(owned));
    // Must follow Attach, since an object without a parent counts as inactive.
    object.RefreshActivity();
    return object;
}

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    return Spawn(std::move(name), std::make_unique<Transform>(), parent);
}

GameObject& GameObject::CreateRect(std::string name, GameObject* parent) {
    return Spawn(std::move(name), std::make_unique<RectTransform>(), parent);
}

std::string GameObject::Path() const {
    return Parent() != nullptr ? Parent()->Path() + "/" + Name : Name;
}

RectTransform* GameObject::GetRect() const {
    return typeid(*transform_) == typeid(RectTransform) ? static_cast<RectTransform*>(transform_) : nullptr;
}

void GameObject::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) != active) RefreshActivity();
}

void GameObject::RefreshActivity() {
    std::vector<Component*> changed;
    CollectActivityChanges(changed);
    RunActivityHooks(changed);
}

void GameObject::CollectActivityChanges(std::vector<Component*>& changed) {
    const bool active = activeSelf_ && !dying_ && parent_ != nullptr && parent_->activeInHierarchy_;
    // Activity below depends only on this flag and the children's own, so an unchanged flag ends
    // the descent.
    if (std::exchange(activeInHierarchy_, active) == active) return;
    for (const auto& component : components_) {
        if (component.get() != transform_) changed.push_back(component.get());
    }
    for (const auto& child : children_) child->CollectActivityChanges(changed);
}

// The two loops put every OnCreate of the subtree before the first OnEnable. Components that went
// inactive lose their routines first, and CreateIfDue passes them over.
void GameObject::RunActivityHooks(const std::vector<Component*>& changed) {
    // A hook may change any switch, so each step looks at them afresh.
    for (Component* component : changed) {
        if (!component->Owner().activeInHierarchy_) component->StopRoutines();
        component->CreateIfDue();
    }
    for (Component* component : changed) component->RefreshRunning();
}

GameObject* GameObject::Parent() const {
    // The root is hidden: a top-level object has parent_ set, yet reports no parent, and Path
    // starts with its own name.
    return parent_ != nullptr && parent_->parent_ != nullptr ? parent_ : nullptr;
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
    GameObject& next = parent != nullptr ? *parent : World::Current().Root();
    if (next.IsWithin(*this)) throw std::logic_error(Path() + " cannot be put inside itself");
    if (&next == parent_ || !IsAlive()) return;

    Transform& transform = *transform_;
    // Read before the move, because afterwards these would be measured through the new parent.
    const Vec2 position = transform.Position();
    const Vec2 scale = transform.WorldScale();
    const float rotation = transform.WorldRotation();
    const float depth = transform.Depth();
    RectTransform* rect = GetRect();
    const Vec2 size = rect != nullptr ? rect->Size() : Vec2();

    next.Attach(Detach());

    const Transform& base = *next.transform_;
    // A parent without an inverse, say one scaled to 0, cannot express the old placement, so the
    // local values stay. Otherwise a world scale of 2 under a parent of 4 becomes a local 0.5, and
    // a rotation of 90 under 30 becomes 60.
    if (keepWorldPosition && base.LocalToWorld().Inverse()) {
        if (rect != nullptr) rect->SetSize(size);
        transform.SetPosition(position);
        transform.SetLocalScale(scale / base.WorldScale());
        transform.SetLocalRotation(rotation - base.WorldRotation());
        transform.SetLocalDepth(depth - base.Depth());
    }
    RefreshActivity();
}

// The object must have a parent. Ownership passes to the caller, and dropping the result would
// delete the object with its subtree.
std::unique_ptr<GameObject> GameObject::Detach() {
    auto& siblings = parent_->children_;
    const auto slot = siblings.begin() + SiblingIndex();
    std::unique_ptr<GameObject> self = std::move(*slot);
    siblings.erase(slot);
    parent_ = nullptr;
    return self;
}

void GameObject::Attach(std::unique_ptr<GameObject> child) {
    child->parent_ = this;
    child->transform_->Invalidate();
    children_.push_back(std::move(child));
}

bool GameObject::IsWithin(const GameObject& ancestor) const {
    return this == &ancestor || (parent_ != nullptr && parent_->IsWithin(ancestor));
}

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.push_back(child.get());
    return children;
}

GameObject* GameObject::Find(std::string_view path) const {
    const std::vector<GameObject*> found = FindDescendants(*this, path);
    return found.empty() ? nullptr : found.front();
}

int GameObject::SiblingIndex() const {
    if (parent_ == nullptr) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get) -
                            siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (parent_ == nullptr) return;
    const auto first = parent_->children_.begin();
    const auto from = first + SiblingIndex();
    const auto to = first + std::clamp(index, 0, parent_->ChildCount() - 1);
    // In A B C D, moving B to 3 gives A C D B, and moving D to 1 gives A D B C; the others keep
    // their order.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Component& GameObject::Add(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    added.owner_ = this;
    RunActivityHooks({&added});
    return added;
}

void GameObject::Destroy() {
    World::Current().DestroyLater(*this);
}

void GameObject::DestroyNow() {
    if (!IsAlive() || std::exchange(dying_, true)) return;
    // With dying_ set the object counts as inactive, so every OnDisable below it runs before the
    // first OnDestroy.
    RefreshActivity();
    for (Component* component : GetAllInChildren<Component>()) {
        // An earlier hook may have moved it to safety.
        if (component->Owner().IsWithin(*this)) component->RunDestroyHook();
    }
    // Only now is the subtree walked again, so a child that a hook moved out is neither retired
    // nor buried.
    RetireSubtree();
    World::Current().Bury(Detach());
}

void GameObject::RetireSubtree() {
    Retire();
    for (const auto& component : components_) component->Retire();
    for (const auto& child : children_) child->RetireSubtree();
}

void GameObject::KeepAcrossScenes() {
    // A parent owns its children and would take this object along when destroyed, so it moves to
    // the top first.
    SetParent(nullptr);
    keptAcrossScenes_ = true;
}

}  // namespace Engine
