// Keeps the text on its object at the player's balance of one currency in the current game mode. Once it
// has shown a balance it follows changes until it is destroyed, also while hidden.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "sdk/prelude.h"

namespace TalwickSdk {

class CurrencyLabel : public Component {
public:
    std::string CurrencyKey;
    std::string NumberFormatterName = "default";

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    void InitializeLabel();
    void UpdateLabel(const std::string& currencyKey);

    Subscription balanceChanges_;
};

}  // namespace TalwickSdk
