/*
 * Translates between plain JSON and Firestore's typed values, in which a value is an object with
 * one member named after its type. Encode and Decode handle single values and recurse through
 * EncodeFields and DecodeFields for objects.
 */
#include "platform/cloud/firestore_value.h"

#include "engine/core/strings.h"

namespace Platform::FirestoreValue {
namespace {

using Engine::Json;

// Firestore takes no array directly inside an array, so an inner one travels as a map with this
// single member. The name is therefore reserved.
constexpr const char* InnerArray = "$array";

Json Only(const char* name, Json value) {
    return Json::MakeObject({{name, std::move(value)}});
}

template <class Number>
Json DecodeNumber(const Json& content) {
    // Goes through text because Encode writes integers as text but doubles as numbers.
    const auto number = Engine::ParseNumber<Number>(content.ToText());
    if (!number) throw Engine::JsonError("not a number");
    return *number;
}

Json Decode(const Json& value) {
    if (value.AsObject().size() != 1) throw Engine::JsonError("not a typed value");
    const auto& [type, content] = value.AsObject().front();
    if (type == "nullValue") return {};
    if (type == "integerValue") return DecodeNumber<std::int64_t>(content);
    if (type == "doubleValue") return DecodeNumber<double>(content);
    if (type == "mapValue") {
        Json object = DecodeFields(content["fields"]);
        // Undoes the wrapping of an inner array: {"$array": [1, 2]} becomes [1, 2].
        return object.AsObject().size() == 1 && object[InnerArray].IsArray() ? object[InnerArray] : object;
    }
    // Strings and booleans need no conversion, and a type without a case here, such as
    // timestampValue, yields its bare content.
    if (type != "arrayValue") return content;

    Json items = Json::MakeArray();
    // An empty array can arrive without "values".
    if (content["values"].IsNull()) return items;
    for (const Json& item : content["values"].AsArray()) items.Append(Decode(item));
    return items;
}

}  // namespace

Json Encode(const Json& plain) {
    if (plain.IsBool()) return Only("booleanValue", plain);
    // As text, since a JSON number does not hold 64 bits everywhere.
    if (plain.IsInteger()) return Only("integerValue", plain.ToText());
    // Must follow the integer test: 5 becomes an integerValue and 5.5 a doubleValue.
    if (plain.IsNumber()) return Only("doubleValue", plain);
    if (plain.IsString()) return Only("stringValue", plain);
    if (plain.IsObject()) return Only("mapValue", Only("fields", EncodeFields(plain)));
    if (!plain.IsArray()) return Only("nullValue", {});

    Json values = Json::MakeArray();
    // In [[1, 2], 3] the first item is wrapped and the 3 is encoded as it is.
    for (const Json& item : plain.AsArray())
        values.Append(Encode(item.IsArray() ? Only(InnerArray, item) : item));
    return Only("arrayValue", Only("values", std::move(values)));
}

Json EncodeFields(const Json& object) {
    Json::Members fields;
    for (const auto& [name, value] : object.AsObject()) fields.emplace_back(name, Encode(value));
    return fields;
}

Json DecodeFields(const Json& fields) {
    Json::Members members;
    // An empty map can arrive without "fields" and decodes to an empty object.
    if (fields.IsNull()) return members;
    for (const auto& [name, value] : fields.AsObject()) members.emplace_back(name, Decode(value));
    return members;
}

}  // namespace Platform::FirestoreValue
