#include "game/meta/tasks/task_description.h"

#include <fmt/format.h>

#include "sdk/foundation/tasks/tasks_manager.h"

namespace {
/// So many characters of a station's name are the key of its inline sprite.
constexpr std::size_t SpriteNameLength = 11;
}  // namespace

void ITaskDescription::SetAmount(double amount) {
    Amount = amount;
    if (IsComplete()) TasksManager::Instance()->CompleteTask(shared_from_this());
}

std::string ITaskDescription::DataText(const std::string& key) const {
    const auto entry = Data.find(key);
    return entry != Data.end() ? entry->second.ToText() : std::string();
}

std::string ITaskDescription::InlineStationSprite(const std::string& generatorName) {
    return fmt::format("<sprite name=\"{}\">", generatorName.substr(0, SpriteNameLength));
}
