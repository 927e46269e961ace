// Values as texts: the form in which they wait in storage, and in which some services take them.
#pragma once

#include <string>
#include <vector>

#include "analytics/modules/prelude.h"

namespace QModules::Analytics {

constexpr const char* STRING_NULL_VALUE = "__ANALYTICS_MODULE_NULL_VALUE";

/// A boolean is "True" or "False", and null is the marker above.
std::string ValueText(const Json& value);

void SplitIntoTexts(const Properties& map, std::vector<std::string>& keys, std::vector<std::string>& values);
/// The marker becomes null again; all else stays text. Lists of different lengths add nothing.
void AddFromTexts(Properties& map, const std::vector<std::string>& keys,
                  const std::vector<std::string>& values);

}  // namespace QModules::Analytics
