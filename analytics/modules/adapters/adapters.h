// One interface for each outside service. The analytics module owns one adapter of each for the run: the
// enabled one, which calls the platform, or the disabled one, which discards.
#pragma once

#include <memory>
#include <string>

#include "analytics/modules/prelude.h"

namespace QModules::Analytics {

class InstallParameters;

class IAmplitudeAdapter {
public:
    virtual ~IAmplitudeAdapter() = default;

    virtual void Initialize() = 0;
    virtual void TrackEvent(const std::string& eventName, const Properties& eventData,
                            const Properties& userData) = 0;
    virtual void UploadEvents() = 0;
    virtual void TrackRevenue(const std::string& itemId, int quantity, float priceInUSD) = 0;
};

class IFirebaseAdapter {
public:
    virtual ~IFirebaseAdapter() = default;

    virtual void Initialize() = 0;
    virtual void TrackEvent(const std::string& eventName, const Properties& eventData) = 0;
};

class IFacebookAdapter {
public:
    virtual ~IFacebookAdapter() = default;

    virtual void Initialize() = 0;
    virtual void SetCollectAdvertiserID(bool collect) = 0;
};

class IAdjustAdapter {
public:
    virtual ~IAdjustAdapter() = default;

    /// Sees to it that the wait of the parameters, which outlive the adapter, comes to an end.
    virtual void Initialize(InstallParameters& installParameters) = 0;
    virtual void TrackEvent(const std::string& eventName, const Properties& parameters) = 0;
};

/// Only the enabled adapter takes the arguments.
template <class Interface, class Enabled, class Disabled, class... Args>
std::unique_ptr<Interface> MakeAdapter(bool enabled, Args&&... arguments) {
    if (enabled) return std::make_unique<Enabled>(std::forward<Args>(arguments)...);
    return std::make_unique<Disabled>();
}

}  // namespace QModules::Analytics
