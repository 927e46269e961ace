// Firebase Analytics has no library for this platform. With the setting "Telemetry.FirebaseAnalytics" on,
// the calls go to a CallLog; with it off, nowhere.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace Platform::FirebaseAnalytics {

constexpr const char* ParameterValue = "value";

enum class DependencyStatus { Available, UnavailableDisabled };

struct Parameter {
    std::string Name;
    std::variant<double, std::int64_t, std::string> Value;
};
using Parameters = std::vector<Parameter>;

/// Answers on the main thread, in a later frame.
void CheckDependencies(std::function<void(DependencyStatus)> done);

void SetCollectionEnabled(bool enabled);
void SetUserId(const std::string& userId);
void SetUserProperty(const std::string& name, const std::string& value);
void LogEvent(const std::string& name, const Parameters& parameters);

}  // namespace Platform::FirebaseAnalytics
