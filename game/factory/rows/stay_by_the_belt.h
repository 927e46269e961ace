// Keeps a pop-up of the floor's interface within a band around the screen's middle, where the belt runs, so
// that it does not cover the stations' cards, which stand out toward the edges. Its tail goes on pointing
// where the pop-up was hung. The floor is always shown at the same scale, so the band is a fixed width.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

class StayByTheBelt : public Component {
public:
    /// Interface units either side of the middle that the pop-up may reach.
    float HalfWidth = 0;
    /// Stays within the pop-up. May be empty.
    Ref<RectTransform> Tail;

    void Describe(Fields& fields) override;

protected:
    void OnLateUpdate() override;

private:
    bool hung_ = false;
    float x_ = 0;
    float tailX_ = 0;
};
