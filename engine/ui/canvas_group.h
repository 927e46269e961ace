// Components that act on their object and everything below it.
#pragma once

#include "engine/ui/canvas.h"

namespace Engine {

class CanvasGroup final : public Component, public ICanvasModifier {
public:
    /// False makes the controls below ignore touches, without changing their look.
    bool Interactable = true;
    /// False lets touches through to what is behind.
    bool BlocksRaycasts = true;

    void Describe(Fields& fields) override;
    void Modify(CanvasState& state) const override;

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }

private:
    float alpha_ = 1;
};

/// Nothing below is drawn or hit outside this object's rectangle.
class RectMask : public Component, public ICanvasModifier {
public:
    void Modify(CanvasState& state) const override;
};

}  // namespace Engine
