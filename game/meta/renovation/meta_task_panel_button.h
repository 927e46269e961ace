// The button that floats over a character of the house. It opens the task list or, when the level's
// renovation is done, leads back to the factory. It lives with the game's scene.
#pragma once

#include "engine/scene/transform.h"
#include "game/prelude.h"
#include "sdk/foundation/startup/singleton.h"

class MetaTaskPanelButton : public Singleton<MetaTaskPanelButton> {
public:
    /// Holds the two buttons, of which one is active.
    Ref<GameObject> Content;
    Ref<GameObject> PanelButton;
    Ref<GameObject> WorkshopButton;
    /// From the anchor, in world units.
    Vec2 Offset;

    void Describe(Fields& fields) override;

    bool IsActive() const { return Content && Content->ActiveSelf(); }
    void Show(Transform* position);
    void Hide() const { Content->SetActive(false); }
    void RefreshButtonToShow() const;
    void OnClick();

protected:
    void OnLateUpdate() override;

private:
    Ref<Transform> position_;
};
