// Components that show something, and the order in which they do. Drawing changes no state of the game.
#pragma once

#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/scene/component.h"

namespace Engine {

/// A component with a place in the world's order: by layer, then order, then depth, then scene order.
class Sorted : public Component {
public:
    void Describe(Fields& fields) override;

    const std::string& SortingLayer() const;
    /// Throws ContentError for a name that settings/sorting_layers.json does not list.
    void SetSortingLayer(const std::string& name);
    int SortingLayerIndex() const { return layer_; }
    int SortingOrder() const { return order_; }
    void SetSortingOrder(int order) { order_ = order; }

private:
    /// Counted from the layer "Default".
    int layer_ = 0;
    int order_ = 0;
};

/// Makes the drawables on and below its object sort as one, and among themselves.
class SortingGroup final : public Sorted {};

/// On an object with a RectTransform it is part of the interface: its canvas draws it, in sibling order
/// and canvas units. On any other it is drawn through the camera, in world units.
class Drawable : public Sorted {
public:
    void Describe(Fields& fields) override;

    /// Only called while active and enabled.
    virtual void Draw(Painter& painter) const = 0;

    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float Alpha() const { return color_.A; }
    void SetAlpha(float alpha) { color_.A = alpha; }
    const Asset<Material>& GetMaterial() const { return material_; }
    void SetMaterial(Asset<Material> material) { material_ = std::move(material); }

protected:
    Paint GetPaint() const { return {color_, material_.Get()}; }
    /// The length of an art unit in this object's local units.
    float ArtScale() const;
    /// From art units around the object's position to the world.
    Affine ArtToWorld() const;

private:
    Color color_;
    Asset<Material> material_;
};

/// On an object with a RectTransform: draws that object and all below it, in screen pixels, over the world.
class ScreenLayer : public Component {
public:
    /// Only called while active and enabled. Layers inside this one are left to it.
    virtual void DrawLayer(Painter& painter) const = 0;
    /// A higher one is drawn later; equal ones in scene order.
    virtual int LayerOrder() const { return 0; }
};

/// Draws the world drawables on and below `root`, sorted and through the camera, and then the screen layers
/// among them in scene order. A canvas calls this for a world object that has been put under it.
void DrawObjects(Painter& painter, const GameObject& root);

}  // namespace Engine
