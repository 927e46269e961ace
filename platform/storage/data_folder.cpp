/*
 * Reads, lists and writes files below one folder and turns failures of the system calls into
 * FileError. The constructor takes an exclusive lock on a file in that folder and keeps its
 * descriptor open until the destructor. Write empties the file before filling and flushing it,
 * while Rename swaps a name in one step and flushes the folder, so a caller that writes a draft
 * and renames it over the old file does not lose the old copy to a failed write. A missing file is
 * an ordinary answer for Exists, Read and Remove, but a failure for Rename.
 */
#include "platform/storage/data_folder.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Platform {
namespace {

constexpr mode_t OwnerOnly = 0600;

// The default argument reads errno at the call, before building the message can change it. Callers
// that hold an error code of their own pass it instead.
[[noreturn]] void FailTo(const char* action, const std::string& path, int error = errno) {
    throw FileError(std::string("cannot ") + action + ' ' + path + ": " +
                    std::generic_category().message(error));
}

class Descriptor {
public:
    // O_CLOEXEC keeps programs started by this process from inheriting the descriptor; one that
    // inherited the lock file's would keep the folder locked. OwnerOnly matters only when the call
    // creates the file.
    Descriptor(const std::string& path, int flags)
        : number_(open(path.c_str(), flags | O_CLOEXEC, OwnerOnly)) {}
    ~Descriptor() {
        if (IsOpen()) close(number_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return number_ >= 0; }
    int Number() const { return number_; }
    // Gives up ownership: the -1 left behind makes the destructor close nothing.
    int Release() { return std::exchange(number_, -1); }

private:
    int number_;
};

std::string FolderOf(const std::string& path) {
    return std::filesystem::path(path).parent_path();
}

void CreateFolders(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) FailTo("create the folder", path, error.value());
}

// A rename is only durable once its folder has reached the disk.
void FlushFolder(const std::string& path) {
    const Descriptor folder(path, O_RDONLY | O_DIRECTORY);
    if (!folder.IsOpen()) FailTo("open", path);
    // Some file systems cannot flush a folder, and say so with EINVAL.
    if (fsync(folder.Number()) != 0 && errno != EINVAL) FailTo("flush", path);
}

}  // namespace

DataFolder::DataFolder(const std::string& path) : path_(std::filesystem::absolute(path)) {
    CreateFolders(path_);
    // Until Release below, the Descriptor owns the lock file, since ~DataFolder does not run when
    // this constructor throws.
    Descriptor lock(PathOf("lock"), O_RDWR | O_CREAT);
    if (!lock.IsOpen()) FailTo("write to the data folder", path_);
    if (flock(lock.Number(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) throw FileError("the game is already running on the data folder " + path_);
        FailTo("lock the data folder", path_);
    }
    lock_ = lock.Release();
}

DataFolder::~DataFolder() {
    close(lock_);
}

std::string DataFolder::DefaultPath(const std::string& application) {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative path is passed over, as the XDG rules ask, and HOME decides.
    if (data != nullptr && data[0] == '/') return std::string(data) + '/' + application;
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') throw FileError("HOME is not set: name a folder with --data-dir");
    return std::string(home) + "/.local/share/" + application;
}

bool DataFolder::Exists(const std::string& name) {
    const std::string path = PathOf(name);
    if (access(path.c_str(), F_OK) == 0) return true;
    if (errno != ENOENT) FailTo("look for", path);
    return false;
}

std::optional<std::string> DataFolder::Read(const std::string& name) {
    const std::string path = PathOf(name);
    const Descriptor file(path, O_RDONLY);
    if (!file.IsOpen() && errno == ENOENT) return std::nullopt;
    if (!file.IsOpen()) FailTo("open", path);

    std::string bytes;
    std::array<char, 16384> block{};
    while (true) {
        // A read may return less than a block, so only a count of 0 means the end; one broken off
        // by a signal (EINTR) is repeated.
        const ssize_t count = read(file.Number(), block.data(), block.size());
        if (count == 0) return bytes;
        if (count > 0) {
            bytes.append(block.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            FailTo("read", path);
        }
    }
}

std::vector<std::string> DataFolder::List(const std::string& folder) {
    std::vector<std::string> names;
    try {
        for (const auto& entry : std::filesystem::directory_iterator(PathOf(folder))) {
            if (entry.is_regular_file()) names.push_back(entry.path().filename());
        }
    } catch (const std::filesystem::filesystem_error& error) {
        if (error.code().value() != ENOENT) FailTo("list", PathOf(folder), error.code().value());
    }
    // The directory iterator promises no order.
    std::ranges::sort(names);
    return names;
}

void DataFolder::Write(const std::string& name, std::string_view bytes) {
    const std::string path = PathOf(name);
    CreateFolders(FolderOf(path));
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen()) FailTo("create", path);
    while (!bytes.empty()) {
        const ssize_t count = write(file.Number(), bytes.data(), bytes.size());
        if (count >= 0) {
            // A write may take only part: if 4096 of 10000 bytes go out, the loop carries on with
            // the other 5904.
            bytes.remove_prefix(static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            FailTo("write", path);
        }
    }
    // Until this succeeds, the bytes may be only in the system's cache, where a power cut would
    // lose them.
    if (fsync(file.Number()) != 0) FailTo("flush", path);
}

void DataFolder::Rename(const std::string& from, const std::string& to) {
    const std::string source = PathOf(from);
    const std::string target = PathOf(to);
    if (rename(source.c_str(), target.c_str()) != 0) FailTo("rename", source);
    FlushFolder(FolderOf(target));
}

void DataFolder::Remove(const std::string& name) {
    const std::string path = PathOf(name);
    if (unlink(path.c_str()) != 0 && errno != ENOENT) FailTo("remove", path);
}

}  // namespace Platform
