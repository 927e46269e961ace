// Keeping the interface clear of notches and rounded corners.
#pragma once

#include "engine/scene/transform.h"
#include "sdk/prelude.h"

namespace TalwickSdk {

/// Anchors a full-screen panel to the part of the screen that nothing covers.
class SafeArea : public Component {
public:
    /// Raised after a safe area has been applied. It hides the hook of that name, so the polling is done in
    /// the late update.
    static inline Event<> OnUpdate;
    /// The last one that any SafeArea read from the device in this run, in pixels.
    static Rect CurrentSA();

    bool ConformX = true;
    bool ConformY = true;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnLateUpdate() override { Refresh(); }
    virtual void ApplySafeArea(Rect r);

    Ref<RectTransform> Panel;
    Rect LastSafeArea;

private:
    static Rect GetSafeArea();
    void Refresh();
};

/// Stretches a bar into the unsafe margins while its content stays inside the safe area. It follows the
/// SafeArea of its scene, and needs one.
class SafeAreaBorder final : public Component {
public:
    bool Right = true;
    bool Left = true;
    bool Up = true;
    bool Down = true;
    Ref<RectTransform> SafeAreaContent;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { Refresh(); }
    void Refresh();

    Ref<RectTransform> panel_;
    Vec2 originalSizeDelta_;
    Vec2 originalAnchoredPosition_;
    Vec2 originalContentSizeDelta_;
    Vec2 originalContentAnchoredPosition_;
};

}  // namespace TalwickSdk
