// Title data for which an empty record does as well as a missing one. Include it in sources only.
#pragma once

#include <string>

#include "game/prelude.h"
#include "sdk/foundation/helpers/config_helper.h"
#include "sdk/live/events/limited_time_events_manager.h"

template <class T>
T LoadConfigOrEmpty(const std::string& key) {
    return ConfigHelper::LoadConfig<T>(key).value_or(T{});
}

/// During an event, the event's own record if it has one.
template <class T>
T LoadMappedConfig(const std::string& key) {
    return LoadConfigOrEmpty<T>(LimitedTimeEventsManager::MapKey(key));
}
