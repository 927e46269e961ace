// Records as JSON texts in the preference store. Include it in sources only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analytics/modules/prelude.h"
#include "engine/core/fields.h"
#include "platform/storage/preferences.h"

namespace QModules::Analytics {

namespace StoredJson {

/// Reads over `record`. False, with the record perhaps half read, unless the text is one of its kind.
template <class T>
bool Read(std::string_view key, T& record) {
    try {
        const Json json = Json::Parse(Platform::Preferences::GetString(key));
        JsonReader().Read(record, json);
        return json.IsObject();
    } catch (const JsonError&) {
        return false;
    }
}

/// Does not flush the store.
template <class T>
void Write(std::string_view key, const T& record) {
    Platform::Preferences::SetString(key, Engine::ToJson(record, {.TypeNames = false}).Dump());
}

}  // namespace StoredJson

/// A list in the stored form {"list": [...]}.
namespace JsonListUtility {

template <class T>
std::string ToJson(const std::vector<T>& list, bool prettyPrint = false) {
    return Json::MakeObject({{"list", Engine::ToJson(list)}}).Dump(prettyPrint ? 4 : -1);
}

/// Empty when the text holds no such list.
template <class T>
std::vector<T> FromJson(std::string_view json) {
    try {
        return Engine::FromJson<std::vector<T>>(Json::Parse(json)["list"]);
    } catch (const JsonError&) {
        return {};
    }
}

}  // namespace JsonListUtility
}  // namespace QModules::Analytics
