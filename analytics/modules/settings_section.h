// A module's settings are one member of the run's layered settings. Include it in sources only.
#pragma once

#include <string>

#include "analytics/modules/prelude.h"
#include "engine/assets/assets.h"
#include "engine/core/fields.h"
#include "platform/device/settings.h"

namespace QModules {

/// Throws ContentError when the member is missing or faulty.
template <class T>
T LoadSettingsSection(const std::string& name) {
    const Json section = Platform::Settings::Section(name);
    if (section.IsNull()) throw ContentError("the settings have no \"" + name + '"');
    try {
        return FromJson<T>(section, {.Strict = true});
    } catch (const JsonError& failure) {
        throw ContentError("the setting \"" + name + "\": " + failure.what());
    }
}

}  // namespace QModules
