// Records to and from JSON text, with the settings that saves and balance data share. Include it in
// sources only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "sdk/prelude.h"

namespace TalwickSdk::JsonHelper {

/// Defaults are not written and do not overwrite when read; "$type" is written where it is needed.
constexpr JsonOptions settings{.SkipDefaults = true};
/// Every member, and no "$type".
constexpr JsonOptions PlainSettings{.TypeNames = false};

/// The envelope in which lists travel.
template <class T>
struct Wrapper {
    std::vector<T> items;

    void Describe(Fields& fields) { fields("items", items); }
};

std::string WrapJsonList(std::string_view jsonList);

/// What DesarializeObject does for any type. False for blank text, for "null", and after a failure.
bool ReadInto(void* value, const Codec& codec, std::string_view json);

/// None for blank text or "null", and none with an error line for text that is no T. For a record of a
/// "$type" family, T is a shared_ptr to its base.
template <class T>
std::optional<T> DesarializeObject(std::string_view json) {
    std::optional<T> value(std::in_place);
    if (!ReadInto(&*value, CodecOf<T>, json)) value.reset();
    return value;
}

template <class T>
std::optional<std::vector<T>> DeserializeObjectList(std::string_view json) {
    auto wrapper = DesarializeObject<Wrapper<T>>(WrapJsonList(json));
    if (!wrapper) return std::nullopt;
    return std::move(wrapper->items);
}

template <class T>
std::string SerializeObject(const T& obj, JsonOptions customSettings) {
    return ToJson(obj, customSettings).Dump();
}

template <class T>
std::string SerializeObject(const T& obj, bool useSettings = true) {
    return SerializeObject(obj, useSettings ? settings : PlainSettings);
}

/// Writes the envelope, with the plain settings.
template <class T>
std::string SerializeObjectList(const std::vector<T>& list) {
    return SerializeObject(Wrapper<T>{list}, false);
}

template <class T>
std::string SerializeObjectArray(std::span<const T> array) {
    return SerializeObjectList(std::vector<T>(array.begin(), array.end()));
}

}  // namespace TalwickSdk::JsonHelper
