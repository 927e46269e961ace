// A class lists its fields once, in Describe; saves, balance data, scene files and copies all go through
// that list. A field may be a number, bool, text, enum (by name or number), Json, Vec2, Color, Rect,
// Margins, Ref, Asset, another described record, or a vector, map, optional or shared_ptr of these.
// Specialise Convert for anything else. Include this in sources; headers only need described.h.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/described.h"
#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/core/names.h"
#include "engine/core/object.h"

namespace Engine {

class JsonReader;
class JsonWriter;

/// `static void Read(T&, const Json&, JsonReader&)` and `static Json Write(const T&, JsonWriter&)`.
template <class T>
struct Convert;

/// A conversion with its type erased, which keeps the visitor out of every caller's build.
struct Codec {
    void (*Read)(void* value, const Json& json, JsonReader& reader);
    Json (*Write)(const void* value, JsonWriter& writer);
    /// Whether 0 or false is this type's "nothing", as null is for the others.
    bool ZeroIsDefault;
};

template <class T>
constexpr Codec CodecOf{[](void* value, const Json& json, JsonReader& reader) {
                            Convert<T>::Read(*static_cast<T*>(value), json, reader);
                        },
                        [](const void* value, JsonWriter& writer) {
                            return Convert<T>::Write(*static_cast<const T*>(value), writer);
                        },
                        std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>};

template <class T>
T FromJson(const Json& json);

class Fields {
public:
    /// Takes the bound argument, which is null when the binding gives none.
    using Call = std::function<void(const Json&)>;

    virtual ~Fields() = default;

    template <class T>
    void operator()(std::string_view name, T& value) {
        Visit(name, &value, CodecOf<T>);
    }

    /// Offers a member function, with one argument or none, to the Bindings of scene files.
    template <class Self, class Class, class Result, class... Argument>
    void Operation(std::string_view name, Self* self, Result (Class::*function)(Argument...)) {
        if (!WantsOperation(name)) return;
        TakeOperation([self, function]([[maybe_unused]] const Json& argument) {
            (self->*function)(FromJson<std::remove_cvref_t<Argument>>(argument)...);
        });
    }

    /// True while values are being filled in, for a class that must then refresh what it derives from them.
    virtual bool IsReading() const { return false; }

protected:
    virtual void Visit(std::string_view name, void* value, const Codec& codec) = 0;
    virtual bool WantsOperation(std::string_view /*name*/) const { return false; }
    virtual void TakeOperation(const Call& /*call*/) {}
};

struct JsonOptions {
    /// For authored content: an unknown member is an error, and nothing is coerced from text.
    bool Strict = false;
    /// Members that are 0, false, empty text or null are not written, and do not overwrite when read.
    bool SkipDefaults = false;
    /// Write "$type" where a record's class is not the declared one. It is always honoured on reading.
    bool TypeNames = true;
};

/// Finds what a Ref field names. Only scenes, templates and copies have one.
class ReferenceScope {
public:
    using Filter = bool (*)(Object&);

    virtual ~ReferenceScope() = default;
    /// Throws JsonError when nothing, or more than one thing, fits.
    virtual Object* Resolve(const Json& reference, Filter accepts, std::string_view wanted) = 0;
    /// The component that offers `operation`; an empty `target` searches the object and its ancestors.
    virtual Object* ResolveOperation(std::string_view target, std::string_view operation) = 0;
};

/// A failed read throws JsonError, whose text starts with the path of the value at fault.
class JsonReader {
public:
    explicit JsonReader(JsonOptions options = {}, ReferenceScope* scope = nullptr)
        : options_(options), scope_(scope) {}

    /// `step` is what this value adds to the path in an error: ".Name" or "[3]".
    template <class T>
    void Read(T& value, const Json& json, std::string_view step = {}) {
        Read(&value, CodecOf<T>, json, step);
    }
    void Read(void* value, const Codec& codec, const Json& json, std::string_view step);
    void ReadMembers(const Json& json, const std::function<void(Fields&)>& describe);

    std::int64_t Integer(const Json& json, std::int64_t min, std::int64_t max) const;
    double Number(const Json& json) const;
    int Enumerator(const Json& json, std::span<const std::string_view> names) const;
    /// A new record of the class that "$type" names; null if there is no "$type".
    static std::shared_ptr<Described> MakeNamedRecord(const Json& json);
    /// The items of an array, or of the {"$type", "$values"} form of one.
    static const Json::Array& Items(const Json& json);

    const JsonOptions& Options() const { return options_; }
    ReferenceScope& Scope() const;

private:
    JsonOptions options_;
    ReferenceScope* scope_;
};

class JsonWriter {
public:
    explicit JsonWriter(JsonOptions options = {}) : options_(options) {}

    template <class T>
    Json Write(const T& value) {
        return Convert<T>::Write(value, *this);
    }
    Json WriteMembers(const std::function<void(Fields&)>& describe, Json into = Json::MakeObject());
    /// A record met again inside itself is written as null.
    Json WriteRecord(const Described& record, const std::type_info& declared);
    /// Only good within this run, for copies.
    static Json WriteId(ObjectId id);

    const JsonOptions& Options() const { return options_; }

private:
    JsonOptions options_;
    std::vector<const Described*> open_;
};

template <class T>
T FromJson(const Json& json, JsonOptions options) {
    T value{};
    JsonReader(options).Read(value, json);
    return value;
}

template <class T>
T FromJson(const Json& json) {
    return FromJson<T>(json, {});
}

template <class T>
Json ToJson(const T& value, JsonOptions options = {}) {
    return JsonWriter(options).Write(value);
}

/// A copy that shares nothing with the original, of the same dynamic class.
template <class T>
T DeepCopy(const T& value) {
    return FromJson<T>(ToJson(value));
}

/// For the types whose conversions live in fields.cpp.
template <class T>
struct ConvertOutOfLine {
    static void Read(T& value, const Json& json, JsonReader& reader);
    static Json Write(const T& value, JsonWriter& writer);
};

template <class T>
    requires std::same_as<T, bool> || std::same_as<T, std::string> || std::same_as<T, Json> ||
             std::same_as<T, Vec2> || std::same_as<T, Color> || std::same_as<T, Rect> ||
             std::same_as<T, Margins> || std::floating_point<T>
struct Convert<T> : ConvertOutOfLine<T> {};

template <std::integral T>
    requires(!std::same_as<T, bool>)
struct Convert<T> {
    static void Read(T& value, const Json& json, JsonReader& reader) {
        constexpr auto Max = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        value = static_cast<T>(reader.Integer(json, std::numeric_limits<T>::min(), Max));
    }
    static Json Write(T value, JsonWriter&) { return value; }
};

template <class T>
    requires std::is_enum_v<T>
struct Convert<T> {
    static void Read(T& value, const Json& json, JsonReader& reader) {
        value = static_cast<T>(reader.Enumerator(json, Detail::EnumNames<T>));
    }
    static Json Write(T value, JsonWriter&) { return static_cast<int>(value); }
};

template <class T>
    requires requires(T& record, Fields& fields) { record.Describe(fields); }
struct Convert<T> {
    static void Read(T& value, const Json& json, JsonReader& reader) {
        reader.ReadMembers(json, [&](Fields& fields) { value.Describe(fields); });
    }
    static Json Write(const T& value, JsonWriter& writer) {
        if constexpr (std::derived_from<T, Described>) return writer.WriteRecord(value, typeid(T));
        return writer.WriteMembers([&](Fields& fields) { const_cast<T&>(value).Describe(fields); });
    }
};

template <class T>
struct Convert<std::optional<T>> {
    static void Read(std::optional<T>& value, const Json& json, JsonReader& reader) {
        if (json.IsNull()) return value.reset();
        reader.Read(value.emplace(), json);
    }
    static Json Write(const std::optional<T>& value, JsonWriter& writer) {
        return value ? writer.Write(*value) : Json();
    }
};

template <class T>
struct Convert<std::shared_ptr<T>> {
    using Record = std::remove_const_t<T>;

    static void Read(std::shared_ptr<T>& value, const Json& json, JsonReader& reader) {
        if (json.IsNull()) return value.reset();
        const std::shared_ptr<Record> record = Make(json);
        reader.Read(*record, json);
        value = record;
    }
    static Json Write(const std::shared_ptr<T>& value, JsonWriter& writer) {
        return value ? writer.Write<Record>(*value) : Json();
    }

private:
    static std::shared_ptr<Record> Make([[maybe_unused]] const Json& json) {
        if constexpr (std::derived_from<Record, Described>) {
            if (const auto named = JsonReader::MakeNamedRecord(json)) {
                if (auto record = std::dynamic_pointer_cast<Record>(named)) return record;
                throw JsonError(json["$type"].ToText() + " is no " + std::string(TypeName<Record>));
            }
        }
        if constexpr (std::is_abstract_v<Record>) {
            throw JsonError("needs a \"$type\" that is a kind of " + std::string(TypeName<Record>));
        } else {
            return std::make_shared<Record>();
        }
    }
};

template <class T>
struct Convert<std::vector<T>> {
    static void Read(std::vector<T>& value, const Json& json, JsonReader& reader) {
        value.clear();
        for (const Json& itemJson : JsonReader::Items(json)) {
            T item{};
            reader.Read(item, itemJson, "[" + std::to_string(value.size()) + "]");
            value.push_back(std::move(item));
        }
    }
    static Json Write(const std::vector<T>& value, JsonWriter& writer) {
        Json json = Json::MakeArray();
        for (const T& item : value) json.Append(writer.Write(item));
        return json;
    }
};

/// Any map whose keys are text, whole numbers or enumerators.
template <class Map>
    requires requires { typename Map::mapped_type; }
struct Convert<Map> {
    using Key = Map::key_type;

    static void Read(Map& value, const Json& json, JsonReader& reader) {
        value.clear();
        if (json.IsNull()) return;
        for (const auto& [name, member] : json.AsObject()) {
            if (name != "$type") reader.Read(value[FromJson<Key>(name)], member, "." + name);
        }
    }
    static Json Write(const Map& value, JsonWriter& writer) {
        Json::Members members;
        for (const auto& [key, item] : value) {
            if constexpr (std::is_enum_v<Key>) {
                members.emplace_back(EnumName(key), writer.Write(item));
            } else {
                members.emplace_back(Json(key).ToText(), writer.Write(item));
            }
        }
        return members;
    }
};

template <class T>
struct Convert<Ref<T>> {
    static void Read(Ref<T>& value, const Json& json, JsonReader& reader) {
        const auto accepts = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; };
        value =
            json.IsNull() ? nullptr : dynamic_cast<T*>(reader.Scope().Resolve(json, accepts, TypeName<T>));
    }
    static Json Write(const Ref<T>& value, JsonWriter&) { return JsonWriter::WriteId(value.Id()); }
};

}  // namespace Engine
