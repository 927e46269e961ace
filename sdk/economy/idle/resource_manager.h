// The way to read and change resource balances. It owns nothing: they are the idle record's.
#pragma once

#include <string>

#include "sdk/foundation/startup/singleton.h"

namespace TalwickSdk {

class ResourceManager : public LoadableSingleton<ResourceManager> {
public:
    static inline const std::string POINTS = "points";

    /// The key and the change, not the new balance.
    static inline Event<std::string, double> OnResourceBalanceChanged;

    void StartLoading() override;
    /// "points" goes back to the starting balance; other resources keep theirs.
    virtual void SoftResetResources();

    double GetResourceAmount(const std::string& resourceName) const;
    bool HasEnough(const std::string& resourceName, double amount) const;
    bool IsValidResource(const std::string& resourceName) const;
    /// May take the balance below zero. Does not persist.
    void ModifyResource(const std::string& resourceName, double amount, bool triggerEvent);
};

}  // namespace TalwickSdk
