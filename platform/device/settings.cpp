/*
 * Keeps one JSON tree for the run, into which each Apply merges a further layer, and answers typed
 * lookups in it by dotted path. The getters share Find, whose null result tells them to use their
 * fallback.
 */
#include "platform/device/settings.h"

#include <utility>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/core/strings.h"

namespace Platform::Settings {
namespace {

using Engine::Json;

struct LoadedSettings {
    std::string Environment = "prod";
    Json Values = Json::MakeObject();
};

Json Overlaid(Json base, const Json& layer) {
    if (!base.IsObject() || !layer.IsObject()) return layer;
    // Objects merge member by member and anything else is replaced whole: {"A":{"x":1,"y":2}}
    // under {"A":{"y":3}} gives x 1 and y 3, but a list takes the place of the earlier list.
    for (const auto& [key, value] : layer.AsObject()) base.Set(key, Overlaid(base[key], value));
    return base;
}

// The value itself stays out of the log: it may be a key.
const Json* Find(std::string_view path, bool (Json::*hasType)() const, std::string_view type) {
    const Json* value = &Engine::RunState<LoadedSettings>().Values;
    for (const std::string& key : Engine::Split(path, '.')) value = &(*value)[key];
    if ((value->*hasType)()) return value;
    // A null counts as not set and gets the fallback without an error line.
    if (!value->IsNull()) Engine::Log::Error("The setting {} must be {}", path, type);
    return nullptr;
}

}  // namespace

const std::string& Environment() {
    return Engine::RunState<LoadedSettings>().Environment;
}

void SetEnvironment(std::string environment) {
    Engine::RunState<LoadedSettings>().Environment = std::move(environment);
}

std::string Text(std::string_view path, std::string_view fallback) {
    const Json* value = Find(path, &Json::IsString, "a text");
    return value != nullptr ? value->AsString() : std::string(fallback);
}

double Number(std::string_view path, double fallback) {
    const Json* value = Find(path, &Json::IsNumber, "a number");
    return value != nullptr ? value->AsNumber() : fallback;
}

bool Flag(std::string_view path, bool fallback) {
    const Json* value = Find(path, &Json::IsBool, "true or false");
    return value != nullptr ? value->AsBool() : fallback;
}

Json Section(std::string_view path) {
    const Json* value = Find(path, &Json::IsObject, "an object");
    return value != nullptr ? *value : Json();
}

void Apply(std::string_view json) {
    const Json layer = Json::Parse(json);
    // Checked before the tree is touched, so a refused text leaves the earlier layers as they
    // were.
    if (!layer.IsObject()) throw Engine::JsonError("settings must be a JSON object");
    Json& values = Engine::RunState<LoadedSettings>().Values;
    values = Overlaid(values, layer);
}

}  // namespace Platform::Settings
