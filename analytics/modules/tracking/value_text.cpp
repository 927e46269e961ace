/*
 * Turns property values into texts and back; numbers and booleans do not regain their type on the
 * way back.
 */
#include "analytics/modules/tracking/value_text.h"

#include <fmt/format.h>

namespace QModules::Analytics {

std::string ValueText(const Json& value) {
    if (value.IsNull()) return STRING_NULL_VALUE;
    if (value.IsBool()) return value.AsBool() ? "True" : "False";
    // fmt writes the shortest digits that read back as the same number, so 0.1 gives "0.1".
    if (value.IsNumber() && !value.IsInteger()) return fmt::format("{}", value.AsNumber());
    return value.ToText();
}

void SplitIntoTexts(const Properties& map, std::vector<std::string>& keys, std::vector<std::string>& values) {
    keys.clear();
    values.clear();
    for (const auto& [key, value] : map) {
        keys.push_back(key);
        values.push_back(ValueText(value));
    }
}

void AddFromTexts(Properties& map, const std::vector<std::string>& keys,
                  const std::vector<std::string>& values) {
    if (keys.size() != values.size()) return;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // emplace leaves an existing entry alone, so the map's own values win over added ones.
        map.emplace(keys[i], values[i] == STRING_NULL_VALUE ? Json() : Json(values[i]));
    }
}

}  // namespace QModules::Analytics
