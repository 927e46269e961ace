/*
 * Keeps the first and the latest attribution and turns them into event properties. Adjust's answer
 * arrives through UpdateWithAdjustAttribution, which stores it and then opens the gate that held
 * events back; in later runs, reading the stored record opens it. Populate adds both attributions
 * and one set of conversion pairs, either those found in the store or a set made from the first
 * attribution.
 */
#include "analytics/modules/core/install_parameters.h"

#include "analytics/modules/tracking/stored_json.h"
#include "analytics/modules/tracking/value_text.h"

namespace QModules::Analytics {
namespace {

using Platform::AdjustAttribution;

// Each name serves both as a stored key and as the middle of a property name, so changing one
// affects saved records and sent events alike. The cost fields are handled apart, because the
// amount may be absent.
constexpr std::pair<const char*, std::string AdjustAttribution::*> AttributionTexts[] = {
    {"adid", &AdjustAttribution::Adid},
    {"network", &AdjustAttribution::Network},
    {"adgroup", &AdjustAttribution::Adgroup},
    {"campaign", &AdjustAttribution::Campaign},
    {"creative", &AdjustAttribution::Creative},
    {"clickLabel", &AdjustAttribution::ClickLabel},
    {"trackerName", &AdjustAttribution::TrackerName},
    {"trackerToken", &AdjustAttribution::TrackerToken},
};

}  // namespace

AppsFlyerConversionData AppsFlyerConversionData::Load() {
    AppsFlyerConversionData data;
    // Set before reading, so that a stored record without an "exists" member still counts as
    // present. When the read fails, a fresh object is returned instead, with the flag false and no
    // half-read lists.
    data.exists = true;
    return StoredJson::Read("Analytics_Conversion_Data", data) ? data : AppsFlyerConversionData();
}

void AppsFlyerConversionData::Describe(Fields& fields) {
    // The names that earlier versions stored.
    if (fields.IsReading()) {
        fields("cachedConversionDataKeys", keys_);
        fields("m_cachedConversionDataKeys", keys_);
        fields("cachedConversionDataValues", values_);
        fields("m_cachedConversionDataValues", values_);
    }
    fields("m_keys", keys_);
    fields("m_values", values_);
    fields("exists", exists);
}

void AppsFlyerConversionData::Populate(Properties& dictionary) const {
    AddFromTexts(dictionary, keys_, values_);
}

// Matches the whole name, case included: "Instagram Installs" becomes "Facebook Ads", while
// "Organic" is not in the map and comes back unchanged.
std::string NetworkNameSimplifier::Simplify(const std::string& network) {
    static const std::map<std::string, std::string> mediaSources{
        {"Google Ads ACI", GOOGLE_AD_WORDS},
        {"Google Ads ACE", GOOGLE_AD_WORDS},
        {"Google Ads Pre-registration", GOOGLE_AD_WORDS},
        {"Google Ads Shopping", GOOGLE_AD_WORDS},
        {"Google Ads Search", GOOGLE_AD_WORDS},
        {"Google Ads Display", GOOGLE_AD_WORDS},
        {"Google Ads Video", GOOGLE_AD_WORDS},
        {"Facebook Installs", FACEBOOK_ADS},
        {"Off-Facebook Installs", FACEBOOK_ADS},
        {"Instagram Installs", FACEBOOK_ADS},
        {"Facebook Messenger Installs", FACEBOOK_ADS},
        {"Snapchat Audience Network", SNAPCHAT},
        {"Snapchat Installs", SNAPCHAT},
        {"Twitter Installs", TWITTER},
        {"Twitter Audience Platform", TWITTER},
    };
    return ValueOr(mediaSources, network, network);
}

// The optional amount travels as a number and a flag, since a stored 0 alone could not tell a free
// install from one without a cost. The suffix is part of the record too, so a stored one replaces
// that given to the constructor.
void InstallParameters::FromAdjust::Describe(Fields& fields) {
    double costAmount = attribution_.CostAmount.value_or(0);
    bool haveCost = attribution_.CostAmount.has_value();
    for (const auto& [name, text] : AttributionTexts) fields(name, attribution_.*text);
    fields("costType", attribution_.CostType);
    fields("costAmount", costAmount);
    fields("costCurrency", attribution_.CostCurrency);
    fields("m_suffix", suffix_);
    fields("m_haveCost", haveCost);
    if (fields.IsReading() && haveCost) attribution_.CostAmount = costAmount;
}

void InstallParameters::FromAdjust::UpdateWithAdjustAttribution(const AdjustAttribution& attribution) {
    attribution_ = attribution;
}

// With the suffix "init", "network" becomes "adjust_network_init". The texts are added even when
// empty, but the three cost properties only when there is an amount.
void InstallParameters::FromAdjust::Populate(Properties& dictionary) const {
    for (const auto& [name, text] : AttributionTexts) dictionary.emplace(GetName(name), attribution_.*text);
    if (!attribution_.CostAmount) return;
    dictionary.emplace(GetName("costType"), attribution_.CostType);
    dictionary.emplace(GetName("costAmount"), *attribution_.CostAmount);
    dictionary.emplace(GetName("costCurrency"), attribution_.CostCurrency);
}

void InstallParameters::FromAdjust::PopulateAsConversion(Properties& dictionary) const {
    const std::string source = NetworkNameSimplifier::Simplify(attribution_.Network);
    // A missing network is sent as null, not as an empty text.
    dictionary.emplace("media_source", source.empty() ? Json() : Json(source));
    dictionary.emplace("campaign", attribution_.Campaign);
    dictionary.emplace("af_siteid", attribution_.Adgroup);
    dictionary.emplace("adset", attribution_.Adgroup);
    dictionary.emplace("af_ad", attribution_.Creative);
}

void InstallParameters::Describe(Fields& fields) {
    AUserData::Describe(fields);
    fields("m_adjustInit", adjustInit_);
    fields("m_adjustAct", adjustAct_);
    fields("m_appsFlyerConversionData", appsFlyerConversionData_);
    fields("m_haveBeenReceived", haveBeenReceived_);
    // Reading back a received attribution opens the gate at once, without waiting for Adjust to
    // answer again.
    if (fields.IsReading() && haveBeenReceived_) canBeSentCompletion_();
}

// Needed only for a new record; from then on the conversion pairs are stored inside it.
void InstallParameters::InitializeUserData() {
    appsFlyerConversionData_ = AppsFlyerConversionData::Load();
}

// After a Timeout events may go out while this still adds nothing. The conversion pairs come from
// the first attribution, so a later one does not change the media source.
void InstallParameters::Populate(Properties& dictionary) const {
    if (!haveBeenReceived_) return;
    adjustInit_.Populate(dictionary);
    adjustAct_.Populate(dictionary);
    if (appsFlyerConversionData_.exists) {
        appsFlyerConversionData_.Populate(dictionary);
    } else {
        adjustInit_.PopulateAsConversion(dictionary);
    }
}

void InstallParameters::UpdateWithAdjustAttribution(const AdjustAttribution& attribution) {
    // exchange returns the old flag, so only the first call ever fills adjustInit_. If "Organic"
    // is followed by "Twitter Installs", the first stays under "init" and the second replaces it
    // under "act".
    if (!std::exchange(haveBeenReceived_, true)) adjustInit_.UpdateWithAdjustAttribution(attribution);
    adjustAct_.UpdateWithAdjustAttribution(attribution);
    // Saved before the gate opens, so that the code waiting there runs with the attribution
    // already stored.
    Save();
    // Last, because start-up goes on inside this call.
    canBeSentCompletion_();
}

}  // namespace QModules::Analytics
