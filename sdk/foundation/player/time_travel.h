// A developer's controls for moving the server clock.
#pragma once

#include "engine/scene/component.h"
#include "sdk/prelude.h"

namespace TalwickSdk {

class TimeTravelButton : public Component {
public:
    /// Seconds.
    int Duration = 0;

    void Describe(Fields& fields) override;
    void ApplyTimeTravel();
};

/// Shows the time travelled so far in the Text of its object.
class TimeTravelLabel : public Component {
protected:
    void OnEnable() override;

private:
    void ShowLabel();
};

}  // namespace TalwickSdk
