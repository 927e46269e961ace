// One run's way to the saves. Once it is severed, whatever the dying run still writes goes nowhere, which
// makes tearing a run down inside the process the same as killing the process.
#pragma once

#include <memory>
#include <utility>

#include "platform/storage/file_system.h"

namespace Drive {

class SeverableFiles final : public Platform::FileSystem {
public:
    explicit SeverableFiles(std::shared_ptr<FileSystem> files) : files_(std::move(files)) {}

    void Sever() { files_ = std::make_shared<Platform::MemoryFileSystem>(); }

    std::string Location() const override { return files_->Location(); }
    bool Exists(const std::string& name) override { return files_->Exists(name); }
    std::optional<std::string> Read(const std::string& name) override { return files_->Read(name); }
    std::vector<std::string> List(const std::string& folder) override { return files_->List(folder); }
    void Write(const std::string& name, std::string_view bytes) override { files_->Write(name, bytes); }
    void Rename(const std::string& from, const std::string& to) override { files_->Rename(from, to); }
    void Remove(const std::string& name) override { files_->Remove(name); }

private:
    std::shared_ptr<FileSystem> files_;
};

}  // namespace Drive
