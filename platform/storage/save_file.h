// A named key/value file in the data folder. The object owns a copy of the entries: storing a key changes
// only the object, and Sync() writes them all. Records are stored as their JSON text.
//
// On disk are NAME.sav and the previous good copy, NAME.bak, both checksummed. Whenever and however a sync
// is interrupted, the next Open() finds either the old entries or the new ones, whole. A damaged file is
// renamed to NAME.sav.damaged-N, with a warning, and never overwritten.
//
// The files are written on one writer thread, shared by all save files, one write at a time and in the
// order they were asked for. The caller's thread only encodes the entries.
#pragma once

#include <cstdint>
#include <functional>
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

    // Whether the entries changed since they were read or last synced, or the last write failed.
    bool HasChanges() const;
    // Waits for the write. After a failure the object keeps its entries, and the next sync tries again.
    WriteResult Sync();
    // Returns at once; `done`, if any, gets the result on the calling thread, through its Dispatcher, once
    // the writer has finished. A write that has not begun yet gives way to this one, and both hear how
    // this one went.
    void SyncInBackground(std::function<void(WriteResult)> done = {});

    // Returns once every write asked for so far, of any save file, is on disk or has failed. For pause
    // and quit, after which the process may end.
    static void FinishWrites();

private:
    using Entries = std::map<std::string, std::string, std::less<>>;
    // What the writer thread shares with the object and its copies.
    struct Files;

    explicit SaveFile(const std::string& name);

    std::optional<Entries> ReadCopy(const std::string& file);

    std::shared_ptr<Files> files_;
    Entries entries_;
    bool changed_ = false;
};

}  // namespace Platform
