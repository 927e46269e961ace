// The few file operations that the stores are built from, inside one folder. A run shares one FileSystem
// between its stores (see Storage); it may outlive the run, which is how a test restarts the game.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// Thrown by a FileSystem and caught by the stores: it never reaches game code.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Names are relative to the folder, with '/' between their parts. Any operation may throw FileError.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Where the folder is on disk; empty when it is nowhere.
    virtual std::string Location() const = 0;

    virtual bool Exists(const std::string& name) = 0;
    // Nothing when there is no such file.
    virtual std::optional<std::string> Read(const std::string& name) = 0;
    // The names of the files directly inside `folder`, sorted; none when there is no such folder.
    virtual std::vector<std::string> List(const std::string& folder) = 0;

    // Durable once it returns, but not atomic. Creates the folders on the way; only the owner may read.
    virtual void Write(const std::string& name, std::string_view bytes) = 0;
    // Atomic, and replaces `to`. Durable once it returns.
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    // Removing what is not there is no failure.
    virtual void Remove(const std::string& name) = 0;
};

class MemoryFileSystem : public FileSystem {
public:
    std::string Location() const override { return {}; }
    bool Exists(const std::string& name) override;
    std::optional<std::string> Read(const std::string& name) override;
    std::vector<std::string> List(const std::string& folder) override;
    void Write(const std::string& name, std::string_view bytes) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& name) override;

private:
    std::map<std::string, std::string> files_;
};

}  // namespace Platform
