/*
 * Asks the platform for an identifier, then lets Resolve choose between that answer and the one
 * stored by an earlier run. Each completion is copied into the code that will finish it, while the
 * caller waits on the returned copy.
 */
#include "analytics/modules/consent/advertising_identifier.h"

#include "engine/core/strings.h"
#include "platform/storage/preferences.h"
#include "platform/telemetry/advertising_id.h"

namespace QModules::UserConsent {
namespace {

constexpr const char* CacheKey = "CACHED ADVERTISING IDENTIFIER";

}  // namespace

bool AAdvertisingIdentifier::IsValid(const std::string& identifier) {
    return !Trim(identifier).empty() && identifier != INVALID;
}

Completion<> AAdvertisingIdentifier::RequestTrackingAuthorizationAsync() {
    Completion<> done;
    done();
    return done;
}

Completion<std::string> AAdvertisingIdentifier::GetAsync() {
    Completion<std::string> result;
    Routines::Start(this, Resolve(result));
    return result;
}

Routine AAdvertisingIdentifier::Resolve(Completion<std::string> result) {
    const Completion<std::string> asked = GetInternal();
    std::string identifier = co_await asked;
    const std::string cached = Platform::Preferences::GetString(CacheKey);
    // Must follow the wait, because GetInternal's answer sets the tracking flag. With A stored and
    // B answered, A is kept while tracking is on; with tracking off, INVALID replaces A.
    if (isTrackingAllowed() && IsValid(cached)) identifier = cached;
    Platform::Preferences::SetString(CacheKey, identifier);
    result(identifier);
}

Completion<std::string> GAID::GetInternal() {
    using Platform::AdvertisingId::Answer;
    Completion<std::string> result;
    const auto take = [this, result](const Answer& answer) {
        // Set before the result is given, so that code resumed by it reads the new flag.
        trackingEnabled_ = answer.TrackingEnabled;
        const bool usable = answer.TrackingEnabled && answer.Error.empty() && IsValid(answer.Id);
        result(usable ? answer.Id : INVALID);
    };
    // If the request cannot be made, an empty answer still finishes the completion, with INVALID.
    if (!Platform::AdvertisingId::Request(Guarded(take))) take({});
    return result;
}

Completion<std::string> UnsupportedAdId::GetInternal() {
    Completion<std::string> result;
    result(INVALID);
    return result;
}

}  // namespace QModules::UserConsent
