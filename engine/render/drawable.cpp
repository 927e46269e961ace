/*
 * Draws the objects of a scene from back to front. Collect walks the tree once and builds a nested
 * list of entries for the world, with a separate flat list of screen layers. DrawSorted then
 * orders and draws the entries level by level under the camera's view, and the layers follow in
 * screen pixels. Layer names are turned into numbers when set, through a list held in the run's
 * state, so sorting compares no strings.
 */
#include "engine/render/drawable.h"

#include <tuple>

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

/// The layers' names from back to front.
struct SortingLayers {
    std::vector<std::string> Names{"Default"};
    int Default = 0;

    SortingLayers() {
        if (const auto file = Assets::Find("settings", "sorting_layers")) {
            Names = FromJson<std::vector<std::string>>(file->ReadJson());
        }
        // Throws if the settings file leaves "Default" out, since the other layers are numbered
        // from it.
        Default = IndexOf("Default");
    }

    int IndexOf(const std::string& name) const {
        const auto found = std::ranges::find(Names, name);
        if (found == Names.end()) throw ContentError("there is no sorting layer \"" + name + "\"");
        return static_cast<int>(found - Names.begin());
    }
};

/// A drawable, or a group with its members.
struct Entry {
    /// Layer, order and nearness.
    std::tuple<int, int, float> Place;
    // Null marks a group, whose drawables are in Members.
    const Drawable* Single = nullptr;
    std::vector<Entry> Members;
};

Entry EntryFor(const Sorted& sorted, const Drawable* single) {
    // Places sort in ascending order, so depth is negated: of two entries at depths 5 and 2, the
    // one at 5 comes first and is painted over.
    return {{sorted.SortingLayerIndex(), sorted.SortingOrder(), -sorted.GetTransform().Depth()}, single, {}};
}

void Collect(const GameObject& object, std::vector<Entry>& siblings,
             std::vector<const ScreenLayer*>& layers) {
    const bool inWorld = object.GetRect() == nullptr;
    std::vector<Entry>* entries = &siblings;
    if (const auto* layer = inWorld ? nullptr : object.Get<ScreenLayer>()) {
        if (layer->IsActiveAndEnabled()) layers.push_back(layer);
        // Nothing below a screen layer is collected, even when that layer is disabled and so draws
        // nothing itself.
        return;
    }
    // The drawables of an interface object outside any layer are passed over, but its children are
    // still searched.
    if (inWorld) {
        const auto* group = object.Get<SortingGroup>();
        // From here on this object's drawables and its children go into the group's own list. The
        // pointer into siblings stays valid because this call adds nothing more to siblings
        // itself.
        if (group != nullptr && group->IsEnabled())
            entries = &siblings.emplace_back(EntryFor(*group, nullptr)).Members;
        for (const auto& component : object.Components()) {
            const auto* drawable = dynamic_cast<const Drawable*>(component.get());
            if (drawable != nullptr && drawable->IsActiveAndEnabled())
                entries->push_back(EntryFor(*drawable, drawable));
        }
    }
    for (int index = 0; index < object.ChildCount(); ++index) {
        if (const GameObject& child = object.Child(index); child.ActiveSelf())
            Collect(child, *entries, layers);
    }
}

void DrawSorted(Painter& painter, std::vector<Entry>& entries) {
    // Sorts one level only, so a group's members never mix with entries outside it. Stability
    // keeps equal places in the order Collect met them, which is scene order.
    std::ranges::stable_sort(entries, {}, &Entry::Place);
    for (Entry& entry : entries) {
        if (entry.Single != nullptr) {
            LogFailures([&] { entry.Single->Draw(painter); });
        } else {
            DrawSorted(painter, entry.Members);
        }
    }
}

}  // namespace

void Sorted::Describe(Fields& fields) {
    Component::Describe(fields);
    std::string layer = SortingLayer();
    fields("SortingLayer", layer);
    fields("SortingOrder", order_);
    // Goes through the setter so that the name becomes a number; an unknown name throws here.
    if (fields.IsReading()) SetSortingLayer(layer);
}

const std::string& Sorted::SortingLayer() const {
    const auto& layers = RunState<SortingLayers>();
    return layers.Names[layers.Default + layer_];
}

void Sorted::SetSortingLayer(const std::string& name) {
    const auto& layers = RunState<SortingLayers>();
    // Relative to "Default", so the initial 0 means that layer wherever it is listed. With Back,
    // Default, Front, Back becomes 0 - 1 = -1 and Front becomes 1.
    layer_ = layers.IndexOf(name) - layers.Default;
}

void Drawable::Describe(Fields& fields) {
    Sorted::Describe(fields);
    fields("Color", color_);
    fields("Material", material_);
}

float Drawable::ArtScale() const {
    return GetRect() != nullptr ? 1 : 1 / ArtUnitsPerWorldUnit;
}

Affine Drawable::ArtToWorld() const {
    const float scale = ArtScale();
    // The scale applies first, to art units, and the object's own transform after it.
    return GetTransform().LocalToWorld() * Affine{{scale, 0}, {0, scale}, {}};
}

void DrawObjects(Painter& painter, const GameObject& root) {
    std::vector<Entry> entries;
    std::vector<const ScreenLayer*> layers;
    Collect(root, entries, layers);

    const Painter::Scope scope(painter);
    painter.SetView(Camera::MainView());
    DrawSorted(painter, entries);
    // Drops the camera's view, because the layers draw in screen pixels.
    painter.SetView({});
    std::ranges::stable_sort(layers, {}, &ScreenLayer::LayerOrder);
    for (const ScreenLayer* layer : layers) LogFailures([&] { layer->DrawLayer(painter); });
}

}  // namespace Engine
