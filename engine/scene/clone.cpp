/*
 * Copies an object with all below it, in two passes. CopyStructure makes the twins on a separate
 * stage and notes which original each stands for; CopyFields then carries the fields across as
 * JSON, with the Cloner resolving references. All twins have to exist first, because a field may
 * refer to any object in the subtree. Adopt comes last, so the copy enters the world with its
 * fields filled.
 */
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/fields.h"
#include "engine/core/types.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace Engine {

namespace {

class Cloner final : public ReferenceScope {
public:
    GameObject& CopyStructure(const GameObject& original, GameObject& parent) {
        GameObject& copy = original.GetRect() != nullptr ? GameObject::CreateRect(original.Name, &parent)
                                                         : GameObject::Create(original.Name, &parent);
        copy.Layer = original.Layer;
        copy.SetActive(original.ActiveSelf());
        copies_[&original] = &copy;
        for (const auto& component : original.Components()) {
            // The new object already has its transform, so that one is paired up and not added
            // again.
            const bool isTransform = component.get() == &original.GetTransform();
            Component& twin = isTransform ? copy.GetTransform() : copy.Add(MakeLike(*component));
            twin.SetEnabled(component->IsEnabled());
            copies_[component.get()] = &twin;
            components_.emplace_back(component.get(), &twin);
        }
        for (const GameObject* child : original.Children()) CopyStructure(*child, copy);
        return copy;
    }

    void CopyFields() {
        for (const auto& pair : components_) {
            // Only what Describe lists is carried over; anything else a class holds stays as its
            // factory made it.
            const Json fields = JsonWriter().WriteMembers([&](Fields& list) { pair.first->Describe(list); });
            JsonReader({}, this).Read(*pair.second, fields);
        }
    }

    Object* Resolve(const Json& reference, Filter /*accepts*/, std::string_view /*wanted*/) override {
        const auto parts = FromJson<std::vector<std::uint32_t>>(reference);
        Object* target = ObjectId{parts.at(0), parts.at(1)}.Get();
        // A reference inside the copied subtree moves to the twin; one to an object outside, or to
        // none, is kept as it is.
        const auto copy = copies_.find(target);
        return copy != copies_.end() ? copy->second : target;
    }

    /// Written bindings carry their target.
    Object* ResolveOperation(std::string_view /*target*/, std::string_view /*operation*/) override {
        return nullptr;
    }

private:
    static std::unique_ptr<Component> MakeLike(const Component& original) {
        const auto make = Types::FindComponent(Types::ComponentName(typeid(original)));
        if (make == nullptr)
            throw std::logic_error(fmt::format("{} is not registered", typeid(original).name()));
        return make();
    }

    std::unordered_map<const Object*, Object*> copies_;
    std::vector<std::pair<Component*, Component*>> components_;
};

}  // namespace

GameObject& GameObject::Clone(GameObject* parent) const {
    const auto stage = World::MakeStage();
    Cloner cloner;
    GameObject& copy = cloner.CopyStructure(*this, *stage);
    cloner.CopyFields();
    World::Current().Adopt(*stage, parent);
    return copy;
}

}  // namespace Engine
