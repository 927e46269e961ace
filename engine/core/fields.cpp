/*
 * Moves values between JSON and the fields that a class lists in Describe. JsonReader and
 * JsonWriter hand Describe a MemberReader or MemberWriter, whose Visit matches one field to one
 * member and passes it to the field's codec. Codecs call back into the reader or writer for nested
 * values, so the recursion follows the shape of the data. Errors thrown deep inside gain one path
 * step at each level on their way out.
 */
#include "engine/core/fields.h"

#include <algorithm>
#include <array>
#include <climits>

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "engine/core/types.h"

namespace Engine {

namespace {

constexpr std::string_view TypeKey = "$type";

/// Gathers its path as it travels out of the nested reads.
class PlacedError : public JsonError {
public:
    // Only the message loses the leading dot: ".Items[3].Name" reads "Items[3].Name: " and the
    // reason, while Path keeps the dot so that outer steps can be put in front. The base is built
    // before the members, so path is still whole when the message is made.
    PlacedError(std::string path, std::string reason)
        : JsonError(path.substr(path.starts_with('.') ? 1 : 0) + ": " + reason),
          Path(std::move(path)),
          Reason(std::move(reason)) {}

    std::string Path;
    std::string Reason;
};

// Null counts as default for every type, but 0, false and empty text only where the codec says so.
// An optional int that holds 0 is therefore still written under SkipDefaults, and stays distinct
// from an empty one.
bool IsDefault(const Json& json, const Codec& codec) {
    if (json.IsNull()) return true;
    if (!codec.ZeroIsDefault) return false;
    if (json.IsString()) return json.AsString().empty();
    return json.IsBool() ? !json.AsBool() : json.IsNumber() && json.AsNumber() == 0;
}

class MemberReader final : public Fields {
public:
    MemberReader(JsonReader& reader, const Json::Members& members)
        : reader_(reader), members_(members), used_(members.size()) {}

    bool IsReading() const override { return true; }

    // Call this after Describe has run, since Visit marks the members that were claimed. "$type"
    // is exempt because no field claims it; MakeNamedRecord reads it.
    void RefuseUnknownMembers() const {
        for (std::size_t i = 0; i < members_.size(); ++i) {
            if (!used_[i] && members_[i].first != TypeKey)
                throw PlacedError("." + members_[i].first, "no such field");
        }
    }

private:
    void Visit(std::string_view name, void* value, const Codec& codec) override {
        auto member = std::ranges::find(members_, name, &Json::Members::value_type::first);
        // The exact spelling wins; a match that ignores case is tried only when not strict.
        if (member == members_.end() && !reader_.Options().Strict) {
            member = std::ranges::find_if(
                members_, [name](const auto& m) { return EqualsIgnoringCase(m.first, name); });
        }
        // A missing member leaves the field as it was, so the defaults set by the class survive.
        if (member == members_.end()) return;

        // Marked before the skips below, so that a known field holding null is not reported as
        // unknown.
        used_[member - members_.begin()] = true;
        const Json& json = member->second;
        if (reader_.Options().SkipDefaults && IsDefault(json, codec)) return;
        // Null leaves a number, bool, enum or text untouched. Other types get to see it: an
        // optional resets and a vector empties.
        if (json.IsNull() && codec.ZeroIsDefault) return;
        reader_.Read(value, codec, json, "." + member->first);
    }

    JsonReader& reader_;
    const Json::Members& members_;
    std::vector<bool> used_;
};

class MemberWriter final : public Fields {
public:
    MemberWriter(JsonWriter& writer, Json& into) : writer_(writer), into_(into) {}

private:
    void Visit(std::string_view name, void* value, const Codec& codec) override {
        Json json = codec.Write(value, writer_);
        // The test looks at the written JSON, so one rule decides what is left out here and what
        // is passed over when reading.
        if (!writer_.Options().SkipDefaults || !IsDefault(json, codec)) into_.Set(name, std::move(json));
    }

    JsonWriter& writer_;
    Json& into_;
};

/// A list of N numbers, or one number that stands for all of them.
template <std::size_t N>
std::array<float, N> ReadNumbers(const Json& json) {
    std::array<float, N> numbers{};
    if (json.IsNumber()) {
        numbers.fill(static_cast<float>(json.AsNumber()));
    } else if (json.IsArray() && json.AsArray().size() == N) {
        std::ranges::transform(json.AsArray(), numbers.begin(), &Json::AsNumber);
    } else {
        throw JsonError(fmt::format("expected {} numbers, found {:.60}", N, json.Dump()));
    }
    return numbers;
}

/// Through its shortest text, so that 0.1F is stored as 0.1.
Json WriteFloat(float value) {
    // A plain widening would store 0.1F as 0.10000000149011612.
    return ParseNumber<double>(fmt::format("{}", value)).value_or(value);
}

Json WriteNumbers(std::initializer_list<float> numbers) {
    return Json::Array(numbers.begin(), numbers.end());
}

void ReadValue(bool& value, const Json& json, JsonReader& reader) {
    // When not strict, any number but 0 is true, and "True" or "FALSE" are taken in any case.
    // Everything else is left to AsBool.
    if (!reader.Options().Strict && json.IsNumber()) {
        value = json.AsNumber() != 0;
    } else if (const std::string text = ToLower(json.ToText());
               !reader.Options().Strict && (text == "true" || text == "false")) {
        value = text == "true";
    } else {
        value = json.AsBool();
    }
}

void ReadValue(float& value, const Json& json, JsonReader& reader) {
    value = static_cast<float>(reader.Number(json));
}

void ReadValue(double& value, const Json& json, JsonReader& reader) {
    value = reader.Number(json);
}

void ReadValue(std::string& value, const Json& json, JsonReader& reader) {
    const bool coerced = !reader.Options().Strict && (json.IsNumber() || json.IsBool());
    value = coerced || json.IsNull() ? json.ToText() : json.AsString();
}

void ReadValue(Json& value, const Json& json, JsonReader& reader) {
    // An object with "$type" becomes a filled record of that class, held inside the Json; anything
    // else is copied as it is.
    if (const auto record = JsonReader::MakeNamedRecord(json)) {
        reader.Read(*record, json);
        value = record;
    } else {
        value = json;
    }
}

void ReadValue(Vec2& value, const Json& json, JsonReader& /*reader*/) {
    const auto [x, y] = ReadNumbers<2>(json);
    value = {x, y};
}

void ReadValue(Rect& value, const Json& json, JsonReader& /*reader*/) {
    const auto [x, y, width, height] = ReadNumbers<4>(json);
    // The list holds a corner and a size, as Write gives them: 10, 20, 30, 40 has its Min at 10,
    // 20 and its Max at 40, 60.
    value = {{x, y}, {x + width, y + height}};
}

void ReadValue(Margins& value, const Json& json, JsonReader& /*reader*/) {
    const auto [left, top, right, bottom] = ReadNumbers<4>(json);
    value = {left, top, right, bottom};
}

void ReadValue(Color& value, const Json& json, JsonReader& /*reader*/) {
    if (json.IsArray()) {
        const auto [r, g, b, a] = ReadNumbers<4>(json);
        value = {r, g, b, a};
    } else if (const auto color = Color::Parse(json.AsString())) {
        value = *color;
    } else {
        throw JsonError(json.Dump() + " is no colour");
    }
}

}  // namespace

template <class T>
void ConvertOutOfLine<T>::Read(T& value, const Json& json, JsonReader& reader) {
    ReadValue(value, json, reader);
}

template <class T>
Json ConvertOutOfLine<T>::Write(const T& value, [[maybe_unused]] JsonWriter& writer) {
    if constexpr (std::is_same_v<T, float>) {
        return WriteFloat(value);
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return WriteNumbers({value.x, value.y});
    } else if constexpr (std::is_same_v<T, Rect>) {
        return WriteNumbers({value.Min.x, value.Min.y, value.Size().x, value.Size().y});
    } else if constexpr (std::is_same_v<T, Margins>) {
        return WriteNumbers({value.Left, value.Top, value.Right, value.Bottom});
    } else if constexpr (std::is_same_v<T, Color>) {
        return WriteNumbers({value.R, value.G, value.B, value.A});
    } else if constexpr (std::is_same_v<T, Json>) {
        return value.IsRecord() ? writer.Write(value.AsRecord()) : value;
    } else {
        return value;
    }
}

// The templates above are defined only in this source, so a type that fields.h sends to
// ConvertOutOfLine needs its line here, or its users fail to link.
template struct ConvertOutOfLine<bool>;
template struct ConvertOutOfLine<float>;
template struct ConvertOutOfLine<double>;
template struct ConvertOutOfLine<std::string>;
template struct ConvertOutOfLine<Json>;
template struct ConvertOutOfLine<Vec2>;
template struct ConvertOutOfLine<Rect>;
template struct ConvertOutOfLine<Margins>;
template struct ConvertOutOfLine<Color>;

void JsonReader::Read(void* value, const Codec& codec, const Json& json, std::string_view step) {
    // Without a step there is no path to add, and errors pass through unchanged.
    if (step.empty()) return codec.Read(value, json, *this);
    try {
        codec.Read(value, json, *this);
    } catch (const PlacedError& inner) {
        // The step goes in front of the path gathered so far: "[3]" and ".Name" make "[3].Name",
        // and the level above may add ".Items".
        throw PlacedError(std::string(step) + inner.Path, inner.Reason);
    } catch (const std::runtime_error& failure) {
        throw PlacedError(std::string(step), failure.what());
    }
}

void JsonReader::ReadMembers(const Json& json, const std::function<void(Fields&)>& describe) {
    if (json.IsNull()) return;
    // A Json that holds a live record has no members to walk, so it is written out first and read
    // from that.
    if (json.IsRecord()) return ReadMembers(ToJson(json), describe);
    MemberReader members(*this, json.AsObject());
    describe(members);
    if (options_.Strict) members.RefuseUnknownMembers();
}

std::int64_t JsonReader::Integer(const Json& json, std::int64_t min, std::int64_t max) const {
    const auto fromText =
        json.IsString() && !options_.Strict ? ParseNumber<std::int64_t>(json.AsString()) : std::nullopt;
    // Text that is no whole number falls through to AsInteger, as does all text when strict.
    const std::int64_t number = fromText ? *fromText : json.AsInteger();
    // Checked before the caller narrows the number, so 300 for an 8-bit field is an error and
    // doesn't wrap.
    if (number < min || number > max) throw JsonError(fmt::format("{} is out of range", number));
    return number;
}

double JsonReader::Number(const Json& json) const {
    const auto fromText =
        json.IsString() && !options_.Strict ? ParseNumber<double>(json.AsString()) : std::nullopt;
    return fromText ? *fromText : json.AsNumber();
}

int JsonReader::Enumerator(const Json& json, std::span<const std::string_view> names) const {
    // Text that holds a number, such as "2", is handled as a number, not looked up as a name.
    if (!json.IsString() || ParseNumber<int>(json.AsString()))
        return static_cast<int>(Integer(json, INT_MIN, INT_MAX));

    std::string choices;
    for (const std::string_view& name : names) {
        // Empty entries are values without a name; they are skipped but still count as positions.
        if (name.empty()) continue;
        // The position in the list is the enumerator's value, which is why the loop takes each
        // name by reference.
        if (EqualsIgnoringCase(name, json.AsString())) return static_cast<int>(&name - names.data());
        choices.append(choices.empty() ? "" : ", ").append(name);
    }
    throw JsonError(fmt::format("{} is none of {}", json.Dump(), choices));
}

// The record comes back with its class's defaults; the caller still has to read the members into
// it.
std::shared_ptr<Described> JsonReader::MakeNamedRecord(const Json& json) {
    const Json* name = json.Find(TypeKey);
    if (name == nullptr) return nullptr;
    const auto make = Types::FindRecord(name->AsString());
    if (make == nullptr) throw JsonError("unknown type " + name->Dump());
    return make();
}

const Json::Array& JsonReader::Items(const Json& json) {
    // Static, because the function returns a reference that must outlive the call.
    static const Json::Array None;
    const Json* values = json.Find("$values");
    return json.IsNull() ? None : (values != nullptr ? *values : json).AsArray();
}

ReferenceScope& JsonReader::Scope() const {
    if (scope_ == nullptr) throw JsonError("only scenes and templates can refer to objects");
    return *scope_;
}

// `into` may already hold members, which is how WriteRecord gets "$type" in before the fields.
Json JsonWriter::WriteMembers(const std::function<void(Fields&)>& describe, Json into) {
    MemberWriter members(*this, into);
    describe(members);
    return into;
}

Json JsonWriter::WriteRecord(const Described& record, const std::type_info& declared) {
    // open_ lists the records being written at this moment, from the outermost in. A record that
    // leads back to itself ends in null here, while one that two sibling fields share is written
    // in full twice, since it is taken off the list in between.
    if (std::ranges::find(open_, &record) != open_.end()) return {};

    Json json = Json::MakeObject();
    // The name is needed only where the declared class would not tell a reader what to create.
    if (options_.TypeNames && typeid(record) != declared) {
        const std::string_view name = Types::RecordName(typeid(record));
        if (name.empty())
            throw JsonError(fmt::format("the record class {} is not registered", typeid(record).name()));
        json.Set(TypeKey, name);
    }
    open_.push_back(&record);
    // Describe is not const because it also serves reading; MemberWriter only hands the fields to
    // Write, which takes them as const.
    json = WriteMembers([&](Fields& fields) { const_cast<Described&>(record).Describe(fields); },
                        std::move(json));
    open_.pop_back();
    return json;
}

Json JsonWriter::WriteId(ObjectId id) {
    return id.IsAlive() ? Json::MakeArray({id.Index, id.Generation}) : Json();
}

}  // namespace Engine
