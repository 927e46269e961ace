// A way to the rate-us panel, which is only there until the player has answered, and only once they have got
// as far as the title data's "rate_us" asks.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

class RateUsOffer : public Component {
public:
    Ref<GameObject> Content;

    void Describe(Fields& fields) override;

    void Open();

protected:
    void OnEnable() override;

private:
    void Refresh();
};
