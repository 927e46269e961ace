/*
 * Starts Facebook's library and switches its advertiser id collection, or does neither in the
 * disabled form.
 */
#pragma once

#include "analytics/modules/adapters/adapters.h"
#include "analytics/modules/core/analytics_module_settings.h"
#include "platform/telemetry/facebook.h"

namespace QModules::Analytics {

/// It sends no event: Facebook gets what its library logs by itself.
class FacebookAdapterEnabled final : public IFacebookAdapter {
public:
    explicit FacebookAdapterEnabled(const AnalyticsModuleSettings& settings) : settings_(settings) {}

    void Initialize() override {
        // Set before Init, so that the choice is already in place when the library starts.
        Platform::Facebook::SetAutoLogAppEvents(true);
        Platform::Facebook::Init(settings_.facebookAppId);
    }
    void SetCollectAdvertiserID(bool collect) override {
        Platform::Facebook::SetAdvertiserIdCollection(collect);
    }

private:
    // Held by reference, so the settings must outlive the adapter.
    const AnalyticsModuleSettings& settings_;
};

class FacebookAdapterDisabled final : public IFacebookAdapter {
public:
    void Initialize() override {}
    void SetCollectAdvertiserID(bool) override {}
};

}  // namespace QModules::Analytics
