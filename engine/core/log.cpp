#include "engine/core/log.h"

#include <cstdio>
#include <exception>

#include "engine/core/strings.h"

namespace Engine {

namespace {

LogType leastPrinted = LogType::Warning;
bool announcing = false;

}  // namespace

void Log::Write(LogType type, std::string text) {
    if (type >= leastPrinted) {
        std::fputs(fmt::format("{}: {}\n", ToLower(EnumName(type)), WithoutMarkup(text)).c_str(), stderr);
    }
    // A listener that logs would otherwise hear itself without end.
    if (announcing) return;
    announcing = true;
    OnMessage.Raise({type, std::move(text), {}});
    announcing = false;
}

void Log::PrintFrom(LogType least) {
    leastPrinted = least;
}

std::string Log::WithoutMarkup(std::string_view text) {
    std::string plain = ReplaceAll(text, "</color>", "");
    for (std::size_t at = plain.find("<color="); at != std::string::npos; at = plain.find("<color=", at)) {
        const std::size_t end = plain.find('>', at);
        if (end == std::string::npos) break;
        plain.erase(at, end - at + 1);
    }
    return plain;
}

void Detail::LogCurrentException() {
    try {
        throw;
    } catch (const std::exception& failure) {
        Log::Write(LogType::Exception, failure.what());
    } catch (...) {
        Log::Write(LogType::Exception, "unknown exception");
    }
}

}  // namespace Engine
