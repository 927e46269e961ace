// A JSON value whose objects keep their order. It can also hold a live record, which is how an
// "anything" field keeps a typed object. Classes do not pick JSON apart: they list their Fields.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

class Described;

/// Malformed text, or a value of the wrong shape.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Json {
public:
    using Array = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    template <std::integral T>
    Json(T value) : value_(static_cast<std::int64_t>(value)) {}
    Json(double value);
    Json(const char* text);
    /// Any other pointer would pass for a bool.
    Json(const void*) = delete;
    Json(std::string text);
    Json(std::string_view text);
    Json(Array items);
    Json(Members members);
    template <std::derived_from<Described> T>
    Json(std::shared_ptr<T> record) : value_(std::shared_ptr<Described>(std::move(record))) {}
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    static Json MakeObject(Members members = {}) { return {std::move(members)}; }
    static Json MakeArray(Array items = {}) { return {std::move(items)}; }

    /// Allows comments; throws JsonError on bad text or nesting deeper than 64.
    static Json Parse(std::string_view text);
    /// Compact when `indent` is negative. NaN and the infinities are written as text.
    std::string Dump(int indent = -1) const;

    bool IsNull() const { return Holds<std::monostate>(); }
    bool IsBool() const { return Holds<bool>(); }
    bool IsInteger() const { return Holds<std::int64_t>(); }
    bool IsNumber() const { return IsInteger() || Holds<double>(); }
    bool IsString() const { return Holds<std::string>(); }
    bool IsArray() const { return Holds<Array>(); }
    bool IsObject() const { return Holds<Members>(); }
    bool IsRecord() const { return Holds<std::shared_ptr<Described>>(); }

    /// These throw JsonError on another kind of value.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Members& AsObject() const;

    /// Null unless this holds a T.
    template <class T = Described>
    std::shared_ptr<T> AsRecord() const {
        const auto* record = std::get_if<std::shared_ptr<Described>>(&value_);
        return record != nullptr ? std::dynamic_pointer_cast<T>(*record) : nullptr;
    }

    /// Text as it is, null as nothing, anything else as compact JSON.
    std::string ToText() const;

    /// Null when this is no object or has no such member.
    const Json* Find(std::string_view key) const;
    /// A null value in place of a missing one, so lookups can be chained.
    const Json& operator[](std::string_view key) const;
    /// A null value becomes an object first.
    Json& Set(std::string_view key, Json value);
    void Erase(std::string_view key);
    /// A null value becomes an array first.
    void Append(Json item);

    bool operator==(const Json& other) const;

private:
    template <class T>
    bool Holds() const {
        return std::holds_alternative<T>(value_);
    }
    template <class T>
    const T& Expect(std::string_view kind) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members,
                 std::shared_ptr<Described>>
        value_;
};

}  // namespace Engine
