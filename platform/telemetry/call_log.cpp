/*
 * Appends calls as JSON lines to a text held in memory, which Write saves whole.
 */
#include "platform/telemetry/call_log.h"

#include "engine/core/clock.h"
#include "engine/core/math.h"

namespace Platform {

void CallLog::Add(std::string_view call, const Engine::Json::Members& arguments) {
    Engine::Json::Members line{{"time", Engine::Truncate<std::int64_t>(Engine::Time::Utc())}, {"call", call}};
    line.insert(line.end(), arguments.begin(), arguments.end());

    if (!lines_) lines_ = Storage::ReadFile(file_).value_or("");
    *lines_ += Engine::Json(std::move(line)).Dump() + '\n';
    // The search starts one byte before the last MostBytes, so a line that begins exactly there is
    // kept whole.
    if (lines_->size() > MostBytes) lines_->erase(0, lines_->find('\n', lines_->size() - MostBytes - 1) + 1);
    MarkChanged();
}

}  // namespace Platform
