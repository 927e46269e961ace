#include "sdk/foundation/helpers/log_helper.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "sdk/foundation/configuration/sdk_manager.h"
#include "sdk/foundation/helpers/error_report_manager.h"

namespace TalwickSdk::LogHelper {

namespace {
/// The signature up to its parameters, without template arguments: "void A::B<T>::F(int)" is "void A::B::F".
std::string QualifiedName(std::string_view signature) {
    std::string name;
    int depth = 0;
    for (const char c : signature) {
        if (c == '<') {
            ++depth;
        } else if (c == '>') {
            --depth;
        } else if (depth == 0) {
            if (c == '(') break;
            name += c;
        }
    }
    return name;
}

/// The class, or the namespace that stands for one, of the calling function.
std::string ClassName(const Caller& caller) {
    const std::string name = QualifiedName(caller.function_name());
    std::vector<std::string> scopes = Split(name.substr(name.find_last_of(" *&") + 1), ':');
    scopes.pop_back();
    std::erase_if(scopes, [](const std::string& scope) { return scope.empty() || scope[0] == '{'; });
    return scopes.empty() ? "{NoClass}" : scopes.back();
}

void Write(LogType type, std::string_view colour, std::string_view message, const Caller& caller) {
    Engine::Log::Write(type, fmt::format("<color={}>{}</color> :: {}", colour, ClassName(caller), message));
}
}  // namespace

bool LogsSdk(std::string_view tag) {
    const auto sdk = SdkManager::Instance();
    if (!sdk || !sdk->Configuration.DebugSdkEvents) return false;
    return tag.empty() || std::ranges::count(sdk->Configuration.IgnoredTagsInSdkLogs, tag) == 0;
}

bool LogsAnalytics() {
    const auto sdk = SdkManager::Instance();
    if (!sdk) return false;
    const auto& analytics = sdk->Configuration.AnalyticsConfiguration;
    return analytics && analytics->DebugAnalyticsEvents;
}

void Log(std::string_view msg, Caller caller) {
    Write(LogType::Info, "cyan", msg, caller);
}

void LogSdk(std::string_view msg, std::string_view tag, Caller caller) {
    if (LogsSdk(tag)) Log(msg, caller);
}

void LogAnalytics(std::string_view msg, Caller caller) {
    if (LogsAnalytics()) Write(LogType::Info, "green", msg, caller);
}

void LogWarning(std::string_view warning, Caller caller) {
    Write(LogType::Warning, "yellow", warning, caller);
}

void LogError(std::string_view error, Caller caller) {
    const auto reports = ErrorReportManager::Instance();
    if (!reports) return;
    reports->LogException(std::string(error));
    Write(LogType::Error, "red", error, caller);
}

}  // namespace TalwickSdk::LogHelper
