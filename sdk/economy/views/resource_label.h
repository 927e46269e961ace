// Shows the balance of one resource in the Text of its object, from the time the resources have loaded
// and also while it is hidden.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "sdk/prelude.h"

namespace TalwickSdk {

class ResourceLabel : public Component {
public:
    std::string ResourceKey;
    std::string NumberFormatterName = "default";
    /// The sprite named like the resource, before the number.
    bool ShowCurrencyIcon = false;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    void CheckLoader(const std::string& loader);
    void Initialize();
    void UpdateLabel(const std::string& resourceName, double amount);

    Subscription balanceChanges_;
};

}  // namespace TalwickSdk
