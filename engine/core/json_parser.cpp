// The one source that includes the JSON library, which is slow to compile.
#include <nlohmann/json.hpp>

#include "engine/core/json.h"

namespace Engine {

namespace {

constexpr std::size_t MaxDepth = 64;

class Builder final : public nlohmann::json::json_sax_t {
public:
    Json Result;

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_unsigned(std::uint64_t value) override {
        return value > INT64_MAX ? Add(static_cast<double>(value)) : Add(value);
    }
    bool number_float(double value, const std::string& /*text*/) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t& /*value*/) override { return false; }
    bool start_object(std::size_t /*size*/) override { return Open(Json::MakeObject()); }
    bool start_array(std::size_t /*size*/) override { return Open(Json::MakeArray()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        open_.back().Key = std::move(name);
        return true;
    }

    bool parse_error(std::size_t /*at*/, const std::string& /*token*/,
                     const nlohmann::json::exception& error) override {
        const std::string text = error.what();
        throw JsonError(text.substr(text.find("] ") + 2));
    }

private:
    struct Unfinished {
        Json Value;
        std::string Key;
    };

    bool Add(Json value) {
        if (open_.empty()) {
            Result = std::move(value);
        } else if (Unfinished& parent = open_.back(); parent.Value.IsArray()) {
            parent.Value.Append(std::move(value));
        } else {
            parent.Value.Set(parent.Key, std::move(value));
        }
        return true;
    }

    bool Open(Json container) {
        if (open_.size() == MaxDepth) throw JsonError("nested too deeply");
        open_.push_back({std::move(container), {}});
        return true;
    }

    bool Close() {
        Json finished = std::move(open_.back().Value);
        open_.pop_back();
        return Add(std::move(finished));
    }

    std::vector<Unfinished> open_;
};

}  // namespace

Json Json::Parse(std::string_view text) {
    Builder builder;
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, /*strict=*/true,
                              /*ignore_comments=*/true);
    return std::move(builder.Result);
}

}  // namespace Engine
