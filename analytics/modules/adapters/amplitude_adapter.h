/*
 * Declares the enabled Amplitude adapter, which holds the settings and a user id, and its disabled
 * twin, which accepts the same calls and does nothing, so callers need not ask which one they
 * have.
 */
#pragma once

#include "analytics/modules/adapters/adapters.h"
#include "analytics/modules/core/analytics_module_settings.h"

namespace QModules::Analytics {

/// Each event carries the whole set of user properties given with it, and none left from an earlier event.
class AmplitudeAdapterEnabled final : public IAmplitudeAdapter {
public:
    AmplitudeAdapterEnabled(const AnalyticsModuleSettings& settings, std::string customUserId)
        : settings_(settings), customUserId_(std::move(customUserId)) {}

    void Initialize() override;
    void TrackEvent(const std::string& eventName, const Properties& eventData,
                    const Properties& userData) override;
    void UploadEvents() override;
    void TrackRevenue(const std::string& itemId, int quantity, float priceInUSD) override;

private:
    // Not a copy: the settings must outlive the adapter.
    const AnalyticsModuleSettings& settings_;
    // Used once, in Initialize; empty means that no id is set.
    std::string customUserId_;
};

// Needs no constructor arguments, as MakeAdapter gives it none.
class AmplitudeAdapterDisabled final : public IAmplitudeAdapter {
public:
    void Initialize() override {}
    void TrackEvent(const std::string&, const Properties&, const Properties&) override {}
    void UploadEvents() override {}
    void TrackRevenue(const std::string&, int, float) override {}
};

}  // namespace QModules::Analytics
