#include "platform/storage/save_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "platform/storage/file_system.h"

// The format, readable in any text viewer:
//
//   savefile 1 <CRC-32 of all that follows this line, 8 hex digits>
//   <length of key>:<key>
//   <length of value>:<value>
//   ...

namespace Platform {
namespace {

using SavedEntries = std::map<std::string, std::string, std::less<>>;

constexpr std::array<std::uint32_t, 256> CrcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t crc = byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1U) ^ ((crc & 1U) * 0xEDB88320U);
        table[byte] = crc;
    }
    return table;
}();

std::string HeaderFor(std::string_view body) {
    std::uint32_t crc = ~0U;
    for (const char byte : body)
        crc = CrcTable[(crc ^ static_cast<std::uint8_t>(byte)) & 0xFFU] ^ (crc >> 8U);
    return fmt::format("savefile 1 {:08x}\n", ~crc);
}

template <typename Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::optional<std::string_view> TakeField(std::string_view& body) {
    const std::size_t colon = body.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const auto length = ParseWhole<std::size_t>(body.substr(0, colon));
    body.remove_prefix(colon + 1);
    if (!length || *length >= body.size()) return std::nullopt;
    const std::string_view field = body.substr(0, *length);
    body.remove_prefix(*length + 1);
    return field;
}

std::string EncodeEntries(const SavedEntries& entries) {
    std::string body;
    for (const auto& [key, value] : entries) {
        body += fmt::format("{}:{}\n{}:{}\n", key.size(), key, value.size(), value);
    }
    return HeaderFor(body) + body;
}

std::optional<SavedEntries> DecodeEntries(std::string_view bytes) {
    const std::size_t headerEnd = bytes.find('\n');
    if (headerEnd == std::string_view::npos) return std::nullopt;
    std::string_view body = bytes.substr(headerEnd + 1);
    if (bytes.substr(0, headerEnd + 1) != HeaderFor(body)) return std::nullopt;

    SavedEntries entries;
    while (!body.empty()) {
        const auto key = TakeField(body);
        const auto value = TakeField(body);
        if (!key || !value) return std::nullopt;
        entries.emplace(*key, *value);
    }
    return entries;
}

}  // namespace

SaveFile::SaveFile(const std::string& name)
    : files_(Storage::Files()), current_(name + ".sav"), previous_(name + ".bak") {}

SaveFile SaveFile::Open(const std::string& name) {
    SaveFile file(name);
    auto entries = file.ReadCopy(file.current_);
    if (!entries) {
        entries = file.ReadCopy(file.previous_);
        if (entries) Engine::Log::Warning("Storage: using the previous copy of {}", file.current_);
    }
    if (entries) file.entries_ = std::move(*entries);

    try {
        file.SetAsideDamaged();
    } catch (const FileError& error) {
        Engine::Log::Warning("Storage: {}", error.what());
    }
    return file;
}

SaveFile SaveFile::OpenEmpty(const std::string& name) {
    return SaveFile(name);
}

bool SaveFile::HasKey(std::string_view key) const {
    return entries_.contains(key);
}

std::string SaveFile::LoadText(std::string_view key, std::string_view fallback) const {
    const auto entry = entries_.find(key);
    return entry == entries_.end() ? std::string(fallback) : entry->second;
}

std::int64_t SaveFile::LoadInt(std::string_view key, std::int64_t fallback) const {
    return ParseWhole<std::int64_t>(LoadText(key)).value_or(fallback);
}

void SaveFile::StoreText(std::string_view key, std::string value) {
    const auto [entry, added] = entries_.try_emplace(std::string(key));
    changed_ = changed_ || added || entry->second != value;
    entry->second = std::move(value);
}

void SaveFile::StoreInt(std::string_view key, std::int64_t value) {
    StoreText(key, std::to_string(value));
}

void SaveFile::DeleteKey(std::string_view key) {
    if (entries_.erase(std::string(key)) > 0) changed_ = true;
}

void SaveFile::Clear() {
    changed_ = changed_ || !entries_.empty();
    entries_.clear();
}

WriteResult SaveFile::Sync() {
    try {
        const std::string draft = current_ + ".tmp";
        files_->Write(draft, EncodeEntries(entries_));

        // Only a copy that is whole right now may become the previous one.
        SetAsideDamaged();
        if (const auto stored = files_->Read(current_)) {
            if (DecodeEntries(*stored)) {
                files_->Rename(current_, previous_);
            } else {
                damaged_.push_back(current_);
                SetAsideDamaged();
            }
        }
        files_->Rename(draft, current_);
    } catch (const FileError& error) {
        return {error.what()};
    }
    changed_ = false;
    return {};
}

// A copy that cannot be read counts as damaged: it may hold progress, so it must not be written over.
std::optional<SaveFile::Entries> SaveFile::ReadCopy(const std::string& file) {
    try {
        const auto bytes = files_->Read(file);
        if (!bytes) return std::nullopt;
        if (auto entries = DecodeEntries(*bytes)) return entries;
    } catch (const FileError& error) {
        Engine::Log::Warning("Storage: {}", error.what());
    }
    damaged_.push_back(file);
    return std::nullopt;
}

void SaveFile::SetAsideDamaged() {
    for (; !damaged_.empty(); damaged_.pop_back()) {
        const std::string& file = damaged_.back();
        if (!files_->Exists(file)) continue;
        const auto aside = [&](int number) { return fmt::format("{}.damaged-{}", file, number); };
        int number = 1;
        while (files_->Exists(aside(number))) ++number;
        files_->Rename(file, aside(number));
        Engine::Log::Warning("Storage: {} is damaged and was set aside as {}", file, aside(number));
    }
}

}  // namespace Platform
