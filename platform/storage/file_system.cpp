/*
 * Keeps files in memory as one ordered map from full name to bytes, so folders exist only as
 * prefixes of names and a listing comes out sorted.
 */
#include "platform/storage/file_system.h"

namespace Platform {

bool MemoryFileSystem::Exists(const std::string& name) {
    return files_.contains(name);
}

std::optional<std::string> MemoryFileSystem::Read(const std::string& name) {
    const auto file = files_.find(name);
    if (file == files_.end()) return std::nullopt;
    return file->second;
}

std::vector<std::string> MemoryFileSystem::List(const std::string& folder) {
    const std::string prefix = folder.empty() ? folder : folder + '/';
    std::vector<std::string> names;
    for (const auto& [name, bytes] : files_) {
        // With folder "a", "a/x" is listed as "x", while "a/b/y" is left out for its second slash.
        if (name.starts_with(prefix) && name.find('/', prefix.size()) == std::string::npos) {
            names.push_back(name.substr(prefix.size()));
        }
    }
    return names;
}

void MemoryFileSystem::Write(const std::string& name, std::string_view bytes) {
    files_[name] = bytes;
}

void MemoryFileSystem::Rename(const std::string& from, const std::string& to) {
    // Taken out before the target is set, so renaming a file to itself keeps it.
    auto file = files_.extract(from);
    if (!file) throw FileError("cannot rename " + from + ": there is no such file");
    files_[to] = std::move(file.mapped());
}

void MemoryFileSystem::Remove(const std::string& name) {
    files_.erase(name);
}

}  // namespace Platform
