// The player's data folder on disk. It holds the folder's lock for as long as it lives, so that two
// processes never write the same saves; the system releases the lock however the process ends.
#pragma once

#include <string>

#include "platform/storage/file_system.h"

namespace Platform {

class DataFolder final : public FileSystem {
public:
    // Creates the folder when it is missing. Throws FileError, worded for the player, when it cannot be
    // used or somebody else holds it.
    explicit DataFolder(const std::string& path);
    ~DataFolder() override;
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    // `application` under the user's XDG data folder. Throws FileError when the user has no home.
    static std::string DefaultPath(const std::string& application);

    std::string Location() const override { return path_; }
    bool Exists(const std::string& name) override;
    std::optional<std::string> Read(const std::string& name) override;
    std::vector<std::string> List(const std::string& folder) override;
    void Write(const std::string& name, std::string_view bytes) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& name) override;

private:
    std::string PathOf(const std::string& name) const { return path_ + '/' + name; }

    std::string path_;
    int lock_ = -1;
};

}  // namespace Platform
