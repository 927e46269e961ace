// Brings the building site of the station to build next, with its caption and price, into the part of the
// floor that the interface leaves clear: when the floor is first shown, when the screen changes shape, and
// after each station is built. It moves the view no further than that takes, and leaves it to the player
// until the next of those moments. It lives on the interface that lies over the floor.
#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/prelude.h"

class NextSiteInView : public Component {
public:
    /// What covers the top of the floor, and what covers its bottom. Only what they show counts.
    std::vector<Ref<GameObject>> Above;
    std::vector<Ref<GameObject>> Below;
    /// Kept clear between the site and them, in units of the interface.
    float Margin = 0;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnLateUpdate() override;
    /// After the rows have followed their stations.
    int UpdateOrder() const override { return 120; }

private:
    /// False while it has to wait.
    bool Frame();
    void Arm(bool glide);

    bool pending_ = false;
    bool glide_ = false;
    /// While the floor has been on show and the site could not be framed yet.
    int framesShown_ = 0;
    Vec2 screen_;
    /// A finger on the floor stops it: the view is the player's then.
    Tween gliding_;
};
