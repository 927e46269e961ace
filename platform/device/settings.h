// The build's settings for the current run: hosts, keys and addresses. They are layered, later over
// earlier: content/settings/common.json, content/settings/<environment>.json, the file of --settings.
// A run that loads none is "prod", and every setting has its fallback.
#pragma once

#include <string>
#include <string_view>

namespace Engine {
class Json;
}

namespace Platform::Settings {

// "dev", "staging" or "prod".
const std::string& Environment();
void SetEnvironment(std::string environment);

// A path names a value through its objects: "Cloud.ProjectId". A value of another type than the one asked
// for is an error line and reads as the fallback.
std::string Text(std::string_view path, std::string_view fallback = {});
double Number(std::string_view path, double fallback = 0);
bool Flag(std::string_view path, bool fallback = false);
// A whole object, for a record to be read from; null when there is none.
Engine::Json Section(std::string_view path);

// Lays a JSON object over the settings so far, member by member. Throws std::runtime_error when the text is
// not one.
void Apply(std::string_view json);

}  // namespace Platform::Settings
