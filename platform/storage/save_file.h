// A named key/value file in the data folder. The object owns a copy of the entries: storing a key changes
// only the object, and Sync() writes them all. Records are stored as their JSON text.
//
// On disk are NAME.sav and the previous good copy, NAME.bak, both checksummed. Whenever and however a sync
// is interrupted, the next Open() finds either the old entries or the new ones, whole. A damaged file is
// renamed to NAME.sav.damaged-N, with a warning, and never overwritten.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/storage.h"

namespace Platform {

class SaveFile {
public:
    // Holds what storage has for `name`: the latest good copy, or nothing. Never fails.
    static SaveFile Open(const std::string& name);
    // Starts empty without reading storage; its next sync replaces what storage holds.
    static SaveFile OpenEmpty(const std::string& name);

    bool HasKey(std::string_view key) const;
    std::string LoadText(std::string_view key, std::string_view fallback = {}) const;
    // The fallback also stands in for an entry that is not a whole number.
    std::int64_t LoadInt(std::string_view key, std::int64_t fallback = 0) const;

    // Any bytes read back exactly.
    void StoreText(std::string_view key, std::string value);
    void StoreInt(std::string_view key, std::int64_t value);
    void DeleteKey(std::string_view key);
    void Clear();

    // Whether the entries changed since they were read or last synced.
    bool HasChanges() const { return changed_; }
    // After a failure the object keeps its entries, and the next sync tries again.
    WriteResult Sync();

private:
    using Entries = std::map<std::string, std::string, std::less<>>;

    explicit SaveFile(const std::string& name);

    std::optional<Entries> ReadCopy(const std::string& file);
    void SetAsideDamaged();

    std::shared_ptr<FileSystem> files_;
    std::string current_;
    std::string previous_;
    Entries entries_;
    // Copies found damaged that still stand under their own name.
    std::vector<std::string> damaged_;
    bool changed_ = false;
};

}  // namespace Platform
