// How names in a scene file find objects. Nothing outside engine/scene includes this.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/strings.h"
#include "engine/scene/component.h"

namespace Engine {

/// The shallowest nodes below `from` with that name. `children(node)` gives a node's children as pointers.
template <class Node, class Children>
std::vector<Node*> FindShallowest(const Node& from, std::string_view name, Children children) {
    std::vector<Node*> found;
    for (std::vector<Node*> level = children(from); found.empty() && !level.empty();) {
        std::vector<Node*> below;
        for (Node* node : level) {
            if (node->Name == name) found.push_back(node);
            for (Node* child : children(*node)) below.push_back(child);
        }
        level = std::move(below);
    }
    return found;
}

/// Each name of "Row/Icon" is looked for below the matches of the one before.
template <class Node, class Children>
std::vector<Node*> FindByPath(const Node& from, std::string_view path, Children children) {
    const std::size_t slash = path.find('/');
    std::vector<Node*> heads = FindShallowest(from, path.substr(0, slash), children);
    if (slash == std::string_view::npos) return heads;

    std::vector<Node*> found;
    for (const Node* head : heads) {
        for (Node* node : FindByPath(*head, path.substr(slash + 1), children)) found.push_back(node);
    }
    return found;
}

std::vector<GameObject*> FindDescendants(const GameObject& from, std::string_view path);

/// Resolves the references in the fields of one object's components.
class NameScope final : public ReferenceScope {
public:
    /// `stage` is the parent of everything that may be named.
    NameScope(GameObject& from, const GameObject& stage) : from_(from), stage_(stage) {}

    Object* Resolve(const Json& reference, Filter accepts, std::string_view wanted) override;
    Object* ResolveOperation(std::string_view target, std::string_view operation) override;

private:
    std::vector<GameObject*> Candidates(std::string_view path) const;
    GameObject& FindObject(std::string_view path) const;

    GameObject& from_;
    const GameObject& stage_;
};

}  // namespace Engine
