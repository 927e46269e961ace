/*
 * Turns scene JSON into Blueprint trees and the trees into game objects. Parse works through
 * Apply, which lays a template, plain members, components, overrides and children over one object
 * in that order, and calls itself for overridden descendants and, through Parse, for children.
 * Component fields stay JSON, in one source per place that wrote them. Build then goes in two
 * passes: CreateSubtree makes the objects and components and lists them, and afterwards the
 * sources are read into them, each failure carrying the place it was written.
 */
#include "engine/scene/blueprint.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/types.h"
#include "engine/scene/references.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"

namespace Engine {

namespace {

constexpr JsonOptions Authored{.Strict = true};

/// Runs `work`, and puts `place` in front of what it fails with.
template <class F>
void At(const std::string& place, F work) {
    try {
        work();
    } catch (const std::runtime_error& failure) {
        throw ContentError(place + failure.what());
    }
}

Types::ComponentFactory FactoryFor(std::string_view key) {
    // "Image#2" gives "Image"; without a '#', find returns npos and substr takes the whole key.
    return Types::FindComponent(key.substr(0, key.find('#')));
}

std::vector<Blueprint*> ChildrenOf(const Blueprint& object) {
    std::vector<Blueprint*> children;
    for (Blueprint& child : const_cast<Blueprint&>(object).Children) children.push_back(&child);
    return children;
}

void RemoveDescendant(Blueprint& object, const Blueprint* unwanted) {
    const auto child = std::ranges::find(object.Children, unwanted, [](const Blueprint& c) { return &c; });
    if (child != object.Children.end()) {
        object.Children.erase(child);
        return;
    }
    for (Blueprint& below : object.Children) RemoveDescendant(below, unwanted);
}

// Null removes the component, a known key adds a source to its plan, and a new key appends a plan.
// The class is checked here, so CreateSubtree can call the factory without a test.
void ApplyComponent(Blueprint& object, const std::string& key, Json fields, const std::string& place) {
    auto plan = std::ranges::find(object.Components, key, &Blueprint::ComponentPlan::Key);
    if (fields.IsNull()) {
        if (plan == object.Components.end()) throw ContentError(place + ": no such component to remove");
        object.Components.erase(plan);
        return;
    }
    if (FactoryFor(key) == nullptr) throw ContentError(place + ": no such class of component");
    if (plan == object.Components.end()) plan = object.Components.insert(plan, {key});

    At(place + ": ", [&] {
        if (const Json* enabled = fields.Find("Enabled")) plan->Enabled = enabled->AsBool();
        fields.Erase("Enabled");
        for (const auto& member : fields.AsObject()) {
            // The later place wins field by field: if a template sets Color and Size and an
            // override sets Color, the template's source keeps only Size. A failure is then
            // reported at the place whose value counts.
            for (Blueprint::FieldSource& earlier : plan->Sources) earlier.Fields.Erase(member.first);
        }
    });
    plan->Sources.push_back({std::move(fields), place + "."});
}

void Apply(Blueprint& object, const Json& json, const std::string& place);

void ApplyOverride(Blueprint& object, const std::string& path, const Json& json, const std::string& place) {
    const std::vector<Blueprint*> targets = FindByPath(object, path, ChildrenOf);
    if (targets.size() != 1) {
        throw ContentError(
            place + (targets.empty() ? ": no object has that name" : ": several objects have that name"));
    }
    if (json.IsNull()) {
        RemoveDescendant(object, targets.front());
    } else {
        Apply(*targets.front(), json, place + ".");
    }
}

/// Reads the members that are plain values, and refuses unknown ones.
void ApplyPlainMembers(Blueprint& object, const Json& json) {
    Json plain = json;
    // Apply handles these itself; left in, they would be refused as unknown.
    for (const auto* nested : {"Template", "Components", "Override", "Children"}) plain.Erase(nested);
    JsonReader(Authored).ReadMembers(plain, [&](Fields& fields) {
        fields("Name", object.Name);
        fields("Active", object.Active);
        fields("Layer", object.Layer);
        fields("Position", object.Position);
        fields("Scale", object.Scale);
        fields("Rotation", object.Rotation);
        fields("Depth", object.Depth);
        // Offered only when written, as emplace would otherwise give every object a Rect and
        // CreateObject would make it part of the interface.
        if (plain.Find("Rect") != nullptr) fields("Rect", object.Rect ? *object.Rect : object.Rect.emplace());
    });
}

const Json::Members& MembersAt(const Json& json, const char* name, const std::string& place) {
    static const Json::Members None;
    const Json& value = json[name];
    if (!value.IsNull() && !value.IsObject()) throw ContentError(place + name + ": expected an object");
    return value.IsNull() ? None : value.AsObject();
}

void Apply(Blueprint& object, const Json& json, const std::string& place) {
    if (const Json* key = json.Find("Template")) {
        At(place + "Template: ", [&] {
            const std::string name = object.Name;
            // This replaces everything the object held, so it must precede the other steps. A name
            // it already had survives, so an override that swaps in a template leaves the object
            // reachable by its old path.
            object = Assets::Require<Template>(key->AsString())->Root();
            if (!name.empty()) object.Name = name;
        });
    }
    At(place, [&] { ApplyPlainMembers(object, json); });

    for (const auto& [key, fields] : MembersAt(json, "Components", place)) {
        ApplyComponent(object, key, fields, fmt::format("{}Components.{}", place, key));
    }
    // The children of this JSON are not there yet, so a path reaches only what the object had
    // before, such as the template's.
    for (const auto& [path, members] : MembersAt(json, "Override", place)) {
        ApplyOverride(object, path, members, fmt::format("{}Override.{}", place, path));
    }
    const Json& children = json["Children"];
    // Only the shape is checked inside At. The children are parsed outside it, since their
    // messages already carry the full place and would get it twice.
    At(place + "Children: ", [&] { JsonReader::Items(children); });
    for (int index = 0; const Json& child : JsonReader::Items(children)) {
        const std::string label = child["Name"].IsString() ? child["Name"].AsString() : std::to_string(index);
        object.Children.push_back(Blueprint::Parse(child, fmt::format("{}Children[{}].", place, label)));
        ++index;
    }
}

using UnreadComponents = std::vector<std::pair<Component*, const Blueprint::ComponentPlan*>>;

GameObject& CreateObject(const Blueprint& plan, GameObject& parent) {
    // Under a rect parent every object gets a rect, with a default layout if none was written.
    if (plan.Rect || parent.GetRect() != nullptr) {
        GameObject& object = GameObject::CreateRect(plan.Name, &parent);
        RectLayout layout = plan.Rect.value_or(RectLayout());
        layout.Position = plan.Position.value_or(layout.Position);
        layout.ApplyTo(*object.GetRect());
        return object;
    }
    GameObject& object = GameObject::Create(plan.Name, &parent);
    object.GetTransform().SetLocalPosition(plan.Position.value_or(Vec2()));
    return object;
}

// The entries in unread point into the plan, which has to stay in place until Build has read them.
// On an active parent, Add would run OnCreate before the fields are filled.
void CreateSubtree(const Blueprint& plan, GameObject& parent, UnreadComponents& unread) {
    GameObject& object = CreateObject(plan, parent);
    object.Layer = plan.Layer;
    object.SetActive(plan.Active);
    object.GetTransform().SetLocalScale(plan.Scale);
    object.GetTransform().SetLocalRotation(plan.Rotation);
    object.GetTransform().SetLocalDepth(plan.Depth);
    for (const auto& componentPlan : plan.Components) {
        Component& component = object.Add(FactoryFor(componentPlan.Key)());
        component.SetEnabled(componentPlan.Enabled);
        unread.emplace_back(&component, &componentPlan);
    }
    for (const Blueprint& child : plan.Children) CreateSubtree(child, object, unread);
}

}  // namespace

Blueprint Blueprint::Parse(const Json& json, const std::string& place) {
    Blueprint object;
    Apply(object, json, place);
    return object;
}

void Blueprint::Build(std::span<const Blueprint> objects, GameObject& stage) {
    // Everything exists before any field is read, so references may point forwards.
    UnreadComponents unread;
    for (const Blueprint& object : objects) CreateSubtree(object, stage, unread);
    for (const auto& entry : unread) {
        Component& component = *entry.first;
        NameScope scope(component.Owner(), stage);
        for (const FieldSource& source : entry.second->Sources) {
            At(source.Place, [&] { JsonReader(Authored, &scope).Read(component, source.Fields); });
        }
    }
}

}  // namespace Engine
