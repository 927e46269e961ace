/*
 * Reads and writes exported records as text, without looking at the JSON itself. Both directions
 * first turn the bare name into a path through FileOf, so a name that is refused never reaches
 * storage. Failures are logged here and come back as an empty optional or false.
 */
#include "sdk/foundation/player/progress_file_helper.h"

#include "platform/storage/storage.h"
#include "sdk/foundation/helpers/log_helper.h"

namespace TalwickSdk::ProgressFileHelper {

namespace {
/// Within the data folder.
std::optional<std::string> FileOf(const std::string& fileName) {
    // The name comes without folder or extension: "level5" becomes "Savefiles/level5.json".
    if (Platform::Storage::IsValidFileName(fileName)) return "Savefiles/" + fileName + ".json";
    LogHelper::LogError(fmt::format("'{}' cannot be the name of a progress file", fileName));
    return std::nullopt;
}

// Used for log lines only; storage calls take the relative path.
std::string FullPath(const std::string& file) {
    return Platform::Storage::Location() + '/' + file;
}
}  // namespace

std::optional<std::string> LoadFileAsJson(const std::string& fileName) {
    const auto file = FileOf(fileName);
    if (!file) return std::nullopt;
    auto text = Platform::Storage::ReadFile(*file);
    if (!text) LogHelper::LogError(fmt::format("Cannot find file! '{}'", FullPath(*file)));
    return text;
}

bool SaveJsonAsFile(const std::string& fileName, const std::string& jsonContent) {
    const auto file = FileOf(fileName);
    if (!file) return false;
    if (const auto written = Platform::Storage::WriteFile(*file, jsonContent); !written) {
        LogHelper::LogError(fmt::format("Cannot write '{}': {}", FullPath(*file), written.Error));
        return false;
    }
    LogHelper::LogSdk(fmt::format("<color=red>'{}' saved!</color>", FullPath(*file)));
    return true;
}

}  // namespace TalwickSdk::ProgressFileHelper
