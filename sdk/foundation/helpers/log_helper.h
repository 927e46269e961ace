// The SDK's log lines: "<color=...>Class</color> :: message", where Class is the caller's.
#pragma once

#include <source_location>
#include <string_view>

#include <fmt/format.h>

#include "sdk/prelude.h"

namespace TalwickSdk::LogHelper {

constexpr const char* DEPENDENCY_MANAGER_TAG = "DependencyManager";
constexpr const char* BACKEND_TIMEOUT_TAG = "BackendTimeout";
constexpr const char* FIREBASE_SERVICES_TAG = "FirebaseServices";
constexpr const char* TUTORIAL_TAG = "Tutorial";
constexpr const char* LOCAL_NOTIFICATIONS_TAG = "LocalNotifications";
constexpr const char* PANELS_MANAGER_TAG = "PanelsManager";
constexpr const char* PLAYER_MANAGER_TAG = "PlayerManager";
constexpr const char* TITLE_MANAGER_TAG = "TitleManager";
constexpr const char* SHOP_TAG = "Shop";

using Caller = std::source_location;

void Log(std::string_view msg, Caller caller = Caller::current());
/// Only with DebugSdkEvents on, and unless the configuration ignores the tag.
void LogSdk(std::string_view msg, std::string_view tag = {}, Caller caller = Caller::current());
/// Only with DebugAnalyticsEvents on.
void LogAnalytics(std::string_view msg, Caller caller = Caller::current());
void LogWarning(std::string_view warning, Caller caller = Caller::current());
/// Only while there is an ErrorReportManager, which is told first.
void LogError(std::string_view error, Caller caller = Caller::current());

/// Whether these lines would be written: for messages that are costly to put together.
bool LogsSdk(std::string_view tag);
bool LogsAnalytics();

}  // namespace TalwickSdk::LogHelper
