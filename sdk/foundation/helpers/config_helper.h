// Title data as typed records. Include it in sources only.
#pragma once

#include <optional>
#include <string>

#include "sdk/foundation/helpers/json_helper.h"
#include "sdk/foundation/title/title_manager.h"

namespace TalwickSdk::ConfigHelper {

/// None when the key is missing or empty, and none with an error line when its text is no T. A key that
/// an event may replace goes through LimitedTimeEventsManager::GetConfigurationMapping first.
template <class T>
std::optional<T> LoadConfig(const std::string& name) {
    return JsonHelper::DesarializeObject<T>(TitleManager::Instance()->GetFromTitleData(name));
}

}  // namespace TalwickSdk::ConfigHelper
