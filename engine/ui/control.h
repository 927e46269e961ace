// The base of everything that is worked by a tap. Its whole rectangle takes touches, with or without an
// image. It sinks while pressed, in the picture only, so that never disturbs a tween or a layout.
#pragma once

#include "engine/animation/tween.h"
#include "engine/input/pointer.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"

namespace Engine {

class Image;

class Control : public Component, public IPointerHandler, public IRaycastTarget, public ICanvasModifier {
public:
    /// When a finger comes down on any usable control that is not silent.
    static inline Event<> OnAnyPressed;

    /// Shows the disabled look; the object's own image if empty.
    Ref<Image> TargetImage;
    /// Without one, the disabled look is the image in grey.
    Asset<Sprite> DisabledSprite;
    bool DimWhenDisabled = true;
    bool Silent = false;
    /// 0 does not sink, 1 sinks as a button does.
    float Sink = 1;
    /// How far beyond its rectangle a touch still counts.
    float TouchMargin = 0;

    void Describe(Fields& fields) override;

    /// The control's own switch.
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);
    /// Interactable, enabled, and under no canvas group that forbids it.
    bool IsUsable() const;
    bool IsPressed() const { return pressed_; }

    void OnPointerDown(const Touch& touch) override;
    void OnPointerUp(const Touch& touch) override;
    void OnPointerExit(const Touch& touch) override;
    void OnPointerClick(const Touch& touch) final;
    bool IsRaycastTarget() const override { return true; }
    float Reach() const override { return TouchMargin; }
    void Modify(CanvasState& state) const override;

protected:
    /// A click, while usable.
    virtual void Activate() = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Release();
    void RefreshLook();

    Tween rising_;
    float sunk_ = 0;
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace Engine
