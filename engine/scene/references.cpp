/*
 * Finds the object or component that a text in a scene file refers to. NameScope splits off the
 * part after a colon, searches for the object outward from the one that holds the reference, and
 * then picks the object itself or one of its components by the caller's filter. A name that leads
 * nowhere or to several objects ends in a JsonError, so a reference is never settled by chance.
 */
#include "engine/scene/references.h"

#include <fmt/format.h>

#include "engine/core/types.h"
#include "engine/scene/binding.h"

namespace Engine {

namespace {

/// The matches of `path` when its first name may also be that of `object` itself.
std::vector<GameObject*> FindFrom(GameObject& object, std::string_view path) {
    const std::size_t slash = path.find('/');
    if (object.Name != path.substr(0, slash)) return FindDescendants(object, path);
    return slash == std::string_view::npos ? std::vector{&object}
                                           : FindDescendants(object, path.substr(slash + 1));
}

/// "Image" is the first component of that class, "Image#2" the second.
Component* FindComponent(const GameObject& object, std::string_view key) {
    const std::size_t hash = key.find('#');
    // "Image#2" counts down from 2 and stops at the second match. A number that can't be read
    // becomes 0, which the countdown steps past at once, so nothing matches.
    int remaining = hash == std::string_view::npos ? 1 : ParseNumber<int>(key.substr(hash + 1)).value_or(0);
    for (const auto& component : object.Components()) {
        const Component& candidate = *component;
        if (Types::ComponentName(typeid(candidate)) == key.substr(0, hash) && --remaining == 0)
            return component.get();
    }
    return nullptr;
}

Component* FindOffering(const GameObject& object, std::string_view operation) {
    for (const auto& component : object.Components()) {
        if (Binding::Offers(*component, operation)) return component.get();
    }
    return nullptr;
}

/// What "..", "../.." and so on lead to; null for any other path.
GameObject* Ancestor(const GameObject& from, std::string_view path) {
    // "../.." drops its first three characters and asks the parent for "..", which gives the
    // grandparent.
    if (path == "..") return from.Parent();
    return path.starts_with("../") && from.Parent() != nullptr ? Ancestor(*from.Parent(), path.substr(3))
                                                               : nullptr;
}

}  // namespace

std::vector<GameObject*> FindDescendants(const GameObject& from, std::string_view path) {
    return FindByPath(from, path, std::mem_fn(&GameObject::Children));
}

// The search widens one ancestor at a time and stops at the first level with a match, so a near
// object hides a distant one of the same name. Several matches at that level are all returned, and
// FindObject rejects them.
std::vector<GameObject*> NameScope::Candidates(std::string_view path) const {
    if (path == ".") return {&from_};
    if (GameObject* ancestor = Ancestor(from_, path)) return {ancestor};
    for (GameObject* around = &from_; around != nullptr; around = around->Parent()) {
        if (auto found = FindFrom(*around, path); !found.empty()) return found;
    }
    return FindDescendants(stage_, path);
}

GameObject& NameScope::FindObject(std::string_view path) const {
    const std::vector<GameObject*> found = Candidates(path);
    if (found.empty()) throw JsonError(fmt::format("no object is called \"{}\"", path));
    if (found.size() > 1) {
        throw JsonError(fmt::format("\"{}\" could be {} or {}", path, found[0]->Path(), found[1]->Path()));
    }
    return *found.front();
}

Object* NameScope::Resolve(const Json& reference, Filter accepts, std::string_view wanted) {
    const std::string_view text = reference.AsString();
    if (text.empty()) return nullptr;
    const std::size_t colon = text.find(':');
    GameObject& object = FindObject(text.substr(0, colon));

    if (colon != std::string_view::npos) {
        // A component named after the colon must itself pass the filter; no other component is
        // tried in its place.
        Component* named = FindComponent(object, text.substr(colon + 1));
        if (named != nullptr && accepts(*named)) return named;
    } else {
        // The object goes before its components, so a filter that accepts both yields the object.
        if (accepts(object)) return &object;
        for (const auto& component : object.Components()) {
            if (accepts(*component)) return component.get();
        }
    }
    throw JsonError(fmt::format("\"{}\" ({}) is no {}", text, object.Path(), wanted));
}

Object* NameScope::ResolveOperation(std::string_view target, std::string_view operation) {
    const GameObject* object = target.empty() ? &from_ : &FindObject(target);
    // With an empty target the walk climbs through the parents until something offers the
    // operation. A named target gets one look, because the step then yields null.
    for (; object != nullptr; object = target.empty() ? object->Parent() : nullptr) {
        if (Component* component = FindOffering(*object, operation)) return component;
    }
    throw JsonError(fmt::format("nothing on {} offers the operation \"{}\"",
                                target.empty() ? "this object or above it" : target, operation));
}

}  // namespace Engine
