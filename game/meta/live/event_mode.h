// What the game scene does differently in an event: the top bar shows the event's currency, and a level
// counts for its prize as soon as its tasks are done, since the last one is never advanced from.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/prelude.h"

class EventMode : public Component {
public:
    std::vector<Ref<GameObject>> MainGameOnly;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    void DressTopBar();
    void CreditFinishedLevel();
};
