// The device's advertising identifier and whether it may be used. The consent module owns one for the run.
#pragma once

#include <string>

#include "analytics/modules/prelude.h"
#include "engine/core/routine.h"

namespace QModules::UserConsent {

class AAdvertisingIdentifier : public Object {
public:
    static constexpr const char* INVALID = "00000000-0000-0000-0000-000000000000";

    /// False until GetAsync has the platform's answer.
    virtual bool isTrackingAllowed() const = 0;
    /// Neither source has a prompt of its own, so this is done at once.
    virtual Completion<> RequestTrackingAuthorizationAsync();

    /// The first valid identifier is kept across runs. The platform is still asked each time, since the
    /// player may have switched tracking off: the answer is then INVALID, and the kept one is forgotten.
    Completion<std::string> GetAsync();

protected:
    static bool IsValid(const std::string& identifier);

    virtual Completion<std::string> GetInternal() = 0;

private:
    Routine Resolve(Completion<std::string> result);
};

/// For a platform that has an identifier.
class GAID final : public AAdvertisingIdentifier {
public:
    bool isTrackingAllowed() const override { return trackingEnabled_; }

private:
    Completion<std::string> GetInternal() override;

    bool trackingEnabled_ = false;
};

class UnsupportedAdId final : public AAdvertisingIdentifier {
public:
    bool isTrackingAllowed() const override { return false; }

private:
    Completion<std::string> GetInternal() override;
};

}  // namespace QModules::UserConsent
