#pragma once

#include <string>

#include "engine/scene/component.h"
#include "sdk/prelude.h"

namespace TalwickSdk {

/// Answers the press of every control that is not silent. One per game, beside the AudioManager.
class TapSound final : public Component {
public:
    std::string Sound;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
};

}  // namespace TalwickSdk
