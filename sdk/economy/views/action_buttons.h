// Components that do no more than offer one manager's operation to a button.
#pragma once

#include "engine/scene/component.h"
#include "sdk/prelude.h"

namespace TalwickSdk {

class TimewarpButton : public Component {
public:
    /// Seconds.
    int Duration = 0;

    void Describe(Fields& fields) override;
    void ApplyTimewarp();
};

class SoftResetButton : public Component {
public:
    void Describe(Fields& fields) override;
    void SoftReset();
};

}  // namespace TalwickSdk
