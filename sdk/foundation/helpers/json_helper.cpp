#include "sdk/foundation/helpers/json_helper.h"

#include "engine/core/strings.h"
#include "sdk/foundation/helpers/log_helper.h"

namespace TalwickSdk::JsonHelper {

std::string WrapJsonList(std::string_view jsonList) {
    return fmt::format(R"({{ "items": {}}})", jsonList);
}

bool ReadInto(void* value, const Codec& codec, std::string_view json) {
    if (Trim(json).empty()) return false;
    try {
        const Json parsed = Json::Parse(json);
        if (parsed.IsNull()) return false;
        JsonReader(settings).Read(value, codec, parsed, {});
        return true;
    } catch (const JsonError& failure) {
        LogHelper::LogError(fmt::format("Error '{}' while deserializing Json '{}'", failure.what(), json));
        return false;
    }
}

}  // namespace TalwickSdk::JsonHelper
