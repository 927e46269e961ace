// Where the install came from, and the gate that holds events back until that is known or the wait for it has
// run out. The analytics module owns the record. Once an attribution has arrived, no later run waits.
#pragma once

#include <string>
#include <vector>

#include "analytics/modules/tracking/user_data.h"
#include "engine/core/routine.h"
#include "platform/telemetry/adjust.h"

namespace QModules::Analytics {

/// Conversion pairs that another attribution service left in the preference store.
class AppsFlyerConversionData {
public:
    bool exists = false;

    static AppsFlyerConversionData Load();

    void Describe(Fields& fields);
    void Populate(Properties& dictionary) const;

private:
    std::vector<std::string> keys_;
    std::vector<std::string> values_;
};

/// From a network's name to the media source of the conversion pairs.
namespace NetworkNameSimplifier {

constexpr const char* GOOGLE_AD_WORDS = "googleadwords_int";
constexpr const char* FACEBOOK_ADS = "Facebook Ads";
constexpr const char* SNAPCHAT = "snapchat_int";
constexpr const char* TWITTER = "Twitter";

/// An unknown name passes as it is.
std::string Simplify(const std::string& network);

}  // namespace NetworkNameSimplifier

class InstallParameters final : public AUserData {
public:
    /// One attribution, under property names that end in a suffix.
    class FromAdjust {
    public:
        explicit FromAdjust(std::string suffix) : suffix_(std::move(suffix)) {}

        void Describe(Fields& fields);

        std::string GetName(const std::string& parameter) const {
            return "adjust_" + parameter + '_' + suffix_;
        }
        void UpdateWithAdjustAttribution(const Platform::AdjustAttribution& attribution);
        void Populate(Properties& dictionary) const;
        /// The conversion pairs that this attribution would have made.
        void PopulateAsConversion(Properties& dictionary) const;

    private:
        Platform::AdjustAttribution attribution_;
        std::string suffix_;
    };

    static constexpr const char* PreferenceKey = "Analytics_InstallParameters";

    void Describe(Fields& fields) override;
    void InitializeUserData() override;
    bool IsValid() const override { return true; }
    /// Nothing until an attribution has been received.
    void Populate(Properties& dictionary) const override;

    bool haveBeenReceived() const { return haveBeenReceived_; }
    bool canBeSent() const { return canBeSentCompletion_.IsDone(); }
    Completion<> waitUntilCanBeSent() const { return canBeSentCompletion_; }
    /// Gives up the wait.
    void Timeout() const { canBeSentCompletion_(); }
    void UpdateWithAdjustAttribution(const Platform::AdjustAttribution& attribution);

private:
    /// The first attribution ever, and the latest.
    FromAdjust adjustInit_{"init"};
    FromAdjust adjustAct_{"act"};
    AppsFlyerConversionData appsFlyerConversionData_;
    bool haveBeenReceived_ = false;
    Completion<> canBeSentCompletion_;
};

}  // namespace QModules::Analytics
