/*
 * Checks the names it is given, passes requests to the file system mounted for the run, and turns
 * FileError into return values. Reads and listings log a warning and come back empty, while writes
 * and removals hand the reason to the caller.
 */
#include "platform/storage/storage.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "platform/storage/file_system.h"

namespace Platform::Storage {
namespace {

struct MountedFiles {
    std::shared_ptr<FileSystem> Files = std::make_shared<MemoryFileSystem>();
};

// Returns the name unchanged or throws FileError. The loop condition includes begin == size, so an
// empty last part is checked too: for "a/" the second round starts at 2 and refuses it.
std::string InsideDataFolder(const std::string& name) {
    for (std::size_t begin = 0; begin <= name.size();) {
        const std::size_t end = std::min(name.find('/', begin), name.size());
        if (!IsValidFileName(std::string_view(name).substr(begin, end - begin))) {
            throw FileError("'" + name + "' is not a name inside the data folder");
        }
        begin = end + 1;
    }
    return name;
}

}  // namespace

void Mount(std::shared_ptr<FileSystem> files) {
    Engine::RunState<MountedFiles>().Files = std::move(files);
}

std::shared_ptr<FileSystem> Files() {
    return Engine::RunState<MountedFiles>().Files;
}

std::string Location() {
    return Files()->Location();
}

std::optional<std::string> ReadFile(const std::string& name) {
    try {
        return Files()->Read(InsideDataFolder(name));
    } catch (const FileError& error) {
        Engine::Log::Warning("Storage: {}", error.what());
        return std::nullopt;
    }
}

WriteResult WriteFile(const std::string& name, std::string_view bytes) {
    try {
        // The draft takes the target's place only after it is fully written, so a failed write
        // leaves the old file alone.
        const std::string draft = InsideDataFolder(name) + ".tmp";
        Files()->Write(draft, bytes);
        Files()->Rename(draft, name);
        return {};
    } catch (const FileError& error) {
        return {error.what()};
    }
}

WriteResult RemoveFile(const std::string& name) {
    try {
        Files()->Remove(InsideDataFolder(name));
        return {};
    } catch (const FileError& error) {
        return {error.what()};
    }
}

std::vector<std::string> ListFiles(const std::string& folder) {
    try {
        return Files()->List(InsideDataFolder(folder));
    } catch (const FileError& error) {
        Engine::Log::Warning("Storage: {}", error.what());
        return {};
    }
}

bool IsValidFileName(std::string_view name) {
    // The explicit length keeps the null character in the set; a plain literal would end before
    // it.
    constexpr std::string_view Forbidden("/\0", 2);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(Forbidden) == name.npos;
}

}  // namespace Platform::Storage
