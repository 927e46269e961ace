// The one log. Main thread only; other threads post to the Dispatcher.
#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/event.h"

namespace Engine {

enum class LogType { Info, Warning, Error, Exception };

struct LogMessage {
    LogType Type = LogType::Info;
    /// May hold colour markup.
    std::string Text;
    std::string StackTrace;

    bool IsError() const { return Type >= LogType::Error; }
};

namespace Log {

inline Event<LogMessage> OnMessage;

void Write(LogType type, std::string text);
/// Lines below `least` (Warning at first) still raise OnMessage but are not printed to stderr.
void PrintFrom(LogType least);
std::string WithoutMarkup(std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log

/// Runs `work`; an exception becomes an error line.
template <class F>
void LogFailures(F&& work) {
    try {
        work();
    } catch (...) {
        Detail::LogCurrentException();
    }
}

}  // namespace Engine
