// A developer's exports of the player: Savefiles/NAME.json in the data folder. A name that would leave
// that folder is refused with an error line.
#pragma once

#include <optional>
#include <string>

namespace TalwickSdk::ProgressFileHelper {

/// None, with an error line, when there is no such file.
std::optional<std::string> LoadFileAsJson(const std::string& fileName);
/// Replaces a file of the same name.
bool SaveJsonAsFile(const std::string& fileName, const std::string& jsonContent);

}  // namespace TalwickSdk::ProgressFileHelper
