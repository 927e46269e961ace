#pragma once

#include <string>

namespace TalwickSdk {

/// A random id in the 36-character, hyphenated, lower-case form.
std::string NewGuid();

}  // namespace TalwickSdk
