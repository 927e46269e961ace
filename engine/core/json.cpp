#include "engine/core/json.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/fields.h"

namespace Engine {

namespace {

void WriteString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out.append({'\\', c});
        } else if (c == '\n') {
            out += "\\n";
        } else if (static_cast<unsigned char>(c) < ' ') {
            out += fmt::format("\\u{:04x}", static_cast<int>(c));
        } else {
            out += c;
        }
    }
    out += '"';
}

void WriteFraction(std::string& out, double number) {
    if (std::isnan(number)) return WriteString(out, "NaN");
    if (std::isinf(number)) return WriteString(out, number > 0 ? "Infinity" : "-Infinity");
    const std::string digits = fmt::format("{}", number);
    out += digits;
    if (digits.find_first_of(".e") == std::string::npos) out += ".0";
}

class Printer {
public:
    explicit Printer(int indent) : indent_(indent) {}

    std::string Out;

    void Write(const Json& json) {
        if (json.IsNull()) {
            Out += "null";
        } else if (json.IsBool()) {
            Out += json.AsBool() ? "true" : "false";
        } else if (json.IsInteger()) {
            Out += std::to_string(json.AsInteger());
        } else if (json.IsNumber()) {
            WriteFraction(Out, json.AsNumber());
        } else if (json.IsString()) {
            WriteString(Out, json.AsString());
        } else if (json.IsArray()) {
            WriteList('[', json.AsArray(), ']');
        } else if (json.IsObject()) {
            WriteList('{', json.AsObject(), '}');
        } else {
            Write(ToJson(json));
        }
    }

private:
    void Write(const Json::Members::value_type& member) {
        WriteString(Out, member.first);
        Out += indent_ < 0 ? ":" : ": ";
        Write(member.second);
    }

    template <class Items>
    void WriteList(char open, const Items& items, char close) {
        Out += open;
        ++depth_;
        for (const auto& item : items) {
            if (&item != items.data()) Out += ',';
            NewLine();
            Write(item);
        }
        --depth_;
        if (!items.empty()) NewLine();
        Out += close;
    }

    void NewLine() {
        if (indent_ >= 0) Out.append("\n").append(static_cast<std::size_t>(indent_) * depth_, ' ');
    }

    int indent_;
    int depth_ = 0;
};

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : value_(value) {}
Json::Json(double value) : value_(value) {}
Json::Json(const char* text) : value_(std::string(text)) {}
Json::Json(std::string text) : value_(std::move(text)) {}
Json::Json(std::string_view text) : value_(std::string(text)) {}
Json::Json(Array items) : value_(std::move(items)) {}
Json::Json(Members members) : value_(std::move(members)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json& Json::operator=(const Json& other) = default;
Json& Json::operator=(Json&& other) noexcept = default;
Json::~Json() = default;

std::string Json::Dump(int indent) const {
    Printer printer(indent);
    printer.Write(*this);
    return std::move(printer.Out);
}

template <class T>
const T& Json::Expect(std::string_view kind) const {
    if (const T* value = std::get_if<T>(&value_)) return *value;
    throw JsonError(fmt::format("expected {}, found {:.60}", kind, Dump()));
}

bool Json::AsBool() const {
    return Expect<bool>("true or false");
}

std::int64_t Json::AsInteger() const {
    const double* number = std::get_if<double>(&value_);
    if (number != nullptr && std::trunc(*number) == *number && std::abs(*number) < 0x1p63) {
        return static_cast<std::int64_t>(*number);
    }
    return Expect<std::int64_t>("a whole number");
}

double Json::AsNumber() const {
    return IsInteger() ? static_cast<double>(AsInteger()) : Expect<double>("a number");
}

const std::string& Json::AsString() const {
    return Expect<std::string>("text");
}

const Json::Array& Json::AsArray() const {
    return Expect<Array>("a list");
}

const Json::Members& Json::AsObject() const {
    return Expect<Members>("an object");
}

std::string Json::ToText() const {
    if (IsNull()) return {};
    return IsString() ? AsString() : Dump();
}

const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    const Members& members = AsObject();
    const auto found = std::ranges::find(members, key, &Members::value_type::first);
    return found == members.end() ? nullptr : &found->second;
}

const Json& Json::operator[](std::string_view key) const {
    static const Json Missing;
    const Json* member = Find(key);
    return member != nullptr ? *member : Missing;
}

Json& Json::Set(std::string_view key, Json value) {
    if (IsNull()) value_ = Members();
    auto& members = const_cast<Members&>(AsObject());
    const auto found = std::ranges::find(members, key, &Members::value_type::first);
    if (found == members.end()) return members.emplace_back(key, std::move(value)).second;
    return found->second = std::move(value);
}

void Json::Erase(std::string_view key) {
    if (auto* members = std::get_if<Members>(&value_)) {
        std::erase_if(*members, [key](const auto& member) { return member.first == key; });
    }
}

void Json::Append(Json item) {
    if (IsNull()) value_ = Array();
    const_cast<Array&>(AsArray()).push_back(std::move(item));
}

bool Json::operator==(const Json& other) const {
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger())
        return AsNumber() == other.AsNumber();
    return value_ == other.value_;
}

}  // namespace Engine
