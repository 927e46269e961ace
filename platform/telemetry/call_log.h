// Stands in for a service that has no library on this platform: the latest calls to it, one JSON object a
// line, in "telemetry/<service>.jsonl" in the data folder. Nothing reads the file or sends it anywhere.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "platform/telemetry/deferred_writer.h"

namespace Platform {

class CallLog final : public DeferredWriter {
public:
    static constexpr std::size_t MostBytes = std::size_t{128} << 10;

    explicit CallLog(const std::string& service) : file_("telemetry/" + service + ".jsonl") {}

    void Add(std::string_view call, const Engine::Json::Members& arguments);

private:
    WriteResult Write() override { return Storage::WriteFile(file_, *lines_); }

    std::string file_;
    /// Read at the first call.
    std::optional<std::string> lines_;
};

}  // namespace Platform
