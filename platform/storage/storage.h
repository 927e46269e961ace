// Where the current run keeps its files. The application mounts the data folder before the first scene;
// until something is mounted the files are in memory and end with the run.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class FileSystem;

// The outcome of a write: true when it is on disk, else false with the reason.
struct [[nodiscard]] WriteResult {
    std::string Error;

    explicit operator bool() const { return Error.empty(); }
};

namespace Storage {

// Call before anything is read. Mounting the same files in a later run is a restart.
void Mount(std::shared_ptr<FileSystem> files);
std::shared_ptr<FileSystem> Files();

// The data folder's path; empty when the files are in memory.
std::string Location();

// Plain files, for what is not a SaveFile. A name is relative to the data folder ("Savefiles/a.json");
// one that would leave it is refused.

// Nothing when the file is missing or (with a warning) cannot be read.
std::optional<std::string> ReadFile(const std::string& name);
// Atomic and durable; creates the folders on the way; only the owner may read the file.
WriteResult WriteFile(const std::string& name, std::string_view bytes);
WriteResult RemoveFile(const std::string& name);
// The names, without the folder, of the files in `folder`, sorted.
std::vector<std::string> ListFiles(const std::string& folder);

// Whether `name` can stand as one part of a path.
bool IsValidFileName(std::string_view name);

}  // namespace Storage
}  // namespace Platform
