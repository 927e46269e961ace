#include "platform/storage/save_file.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include <fmt/format.h>

#include "engine/core/dispatcher.h"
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

// One thread writes every save file, a write at a time, in the order asked. It is started when there is
// something to write and ends when there is nothing left, so that it writes with the rights the game's
// thread has at the time, as a thread takes them from the one that starts it. The process waits for it
// at its end.
class WriterThread {
public:
    WriterThread() = default;
    WriterThread(const WriterThread&) = delete;
    WriterThread& operator=(const WriterThread&) = delete;
    ~WriterThread() {
        WaitForAll();
        if (thread_.joinable()) thread_.join();
    }

    void Post(std::function<void()> work) {
        const std::scoped_lock lock(mutex_);
        queue_.push_back(std::move(work));
        if (running_) return;
        // A thread that is no longer running has left its loop and needs nothing more of this.
        if (thread_.joinable()) thread_.join();
        try {
            // It waits for the lock until this returns.
            thread_ = std::thread([this] { Run(); });
            running_ = true;
        } catch (const std::system_error&) {
            // Without a thread of its own, the write is done here and now rather than never.
            for (; !queue_.empty(); queue_.pop_front()) queue_.front()();
        }
    }

    // Returns once nothing is left to write and the thread has let go of what it wrote.
    void WaitForAll() {
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [this] { return !running_; });
    }

private:
    void Run() {
        std::unique_lock lock(mutex_);
        while (!queue_.empty()) {
            std::function<void()> work = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            work();
            work = nullptr;
            lock.lock();
        }
        running_ = false;
        finished_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable finished_;
    std::deque<std::function<void()>> queue_;
    bool running_ = false;
    std::thread thread_;
};

WriterThread& Writer() {
    static WriterThread writer;
    return writer;
}

}  // namespace

struct SaveFile::Files {
    Files(std::shared_ptr<FileSystem> system, const std::string& name)
        : System(std::move(system)), Current(name + ".sav"), Previous(name + ".bak") {}

    // The log is the game thread's: what a write has to say waits for it.
    void LogWarnings();

    // On the writer, or while no write is in flight.
    WriteResult Write(const std::string& bytes);
    void SetAsideDamaged();
    // On the writer: the latest bytes handed over by SyncInBackground.
    void WriteWaiting();

    const std::shared_ptr<FileSystem> System;
    const std::string Current;
    const std::string Previous;
    // Copies found damaged that still stand under their own name.
    std::vector<std::string> Damaged;
    std::vector<std::string> Warnings;
    std::atomic<bool> Failed = false;
    const Engine::Dispatcher Back;

    std::mutex Lock;
    std::optional<std::string> Waiting;
    std::vector<std::function<void(const WriteResult&)>> Waiters;
};

WriteResult SaveFile::Files::Write(const std::string& bytes) {
    try {
        const std::string draft = Current + ".tmp";
        System->Write(draft, bytes);

        // Only a copy that is whole right now may become the previous one.
        SetAsideDamaged();
        if (const auto stored = System->Read(Current)) {
            if (DecodeEntries(*stored)) {
                System->Rename(Current, Previous);
            } else {
                Damaged.push_back(Current);
                SetAsideDamaged();
            }
        }
        System->Rename(draft, Current);
    } catch (const FileError& error) {
        Failed = true;
        return {error.what()};
    }
    Failed = false;
    return {};
}

void SaveFile::Files::WriteWaiting() {
    std::string bytes;
    std::vector<std::function<void(const WriteResult&)>> waiters;
    {
        const std::scoped_lock lock(Lock);
        if (!Waiting) return;
        bytes = std::move(*Waiting);
        Waiting.reset();
        waiters.swap(Waiters);
    }
    WriteResult result;
    try {
        result = Write(bytes);
    } catch (const std::exception& error) {
        Failed = true;
        result = {error.what()};
    }
    if (!Warnings.empty())
        Back.Post([warnings = std::exchange(Warnings, {})] {
            for (const std::string& warning : warnings) Engine::Log::Warning("Storage: {}", warning);
        });
    for (const auto& waiter : waiters) waiter(result);
}

void SaveFile::Files::LogWarnings() {
    for (const std::string& warning : Warnings) Engine::Log::Warning("Storage: {}", warning);
    Warnings.clear();
}

SaveFile::SaveFile(const std::string& name) : files_(std::make_shared<Files>(Storage::Files(), name)) {}

SaveFile SaveFile::Open(const std::string& name) {
    // A write in flight may be moving the very copies about to be read.
    FinishWrites();
    SaveFile file(name);
    auto entries = file.ReadCopy(file.files_->Current);
    if (!entries) {
        entries = file.ReadCopy(file.files_->Previous);
        if (entries) Engine::Log::Warning("Storage: using the previous copy of {}", file.files_->Current);
    }
    if (entries) file.entries_ = std::move(*entries);

    try {
        file.files_->SetAsideDamaged();
    } catch (const FileError& error) {
        Engine::Log::Warning("Storage: {}", error.what());
    }
    file.files_->LogWarnings();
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

bool SaveFile::HasChanges() const {
    return changed_ || files_->Failed;
}

WriteResult SaveFile::Sync() {
    WriteResult outcome;
    std::exception_ptr fault;
    // This thread waits, so the object outlives the write.
    Writer().Post([files = files_.get(), bytes = EncodeEntries(entries_), &outcome, &fault] {
        try {
            outcome = files->Write(bytes);
        } catch (...) {
            fault = std::current_exception();
        }
    });
    Writer().WaitForAll();
    files_->LogWarnings();
    if (fault) std::rethrow_exception(fault);
    if (outcome) changed_ = false;
    return outcome;
}

void SaveFile::SyncInBackground(std::function<void(WriteResult)> done) {
    std::string bytes = EncodeEntries(entries_);
    // A failure shows again through HasChanges() until a later write succeeds.
    changed_ = false;
    bool posted = false;
    {
        const std::scoped_lock lock(files_->Lock);
        posted = files_->Waiting.has_value();
        files_->Waiting = std::move(bytes);
        if (done) {
            files_->Waiters.emplace_back(
                [back = Engine::Dispatcher(), done = std::move(done)](const WriteResult& result) {
                    back.Post([done, result] { done(result); });
                });
        }
    }
    if (!posted) Writer().Post([files = files_] { files->WriteWaiting(); });
}

void SaveFile::FinishWrites() {
    Writer().WaitForAll();
}

// A copy that cannot be read counts as damaged: it may hold progress, so it must not be written over.
std::optional<SaveFile::Entries> SaveFile::ReadCopy(const std::string& file) {
    try {
        const auto bytes = files_->System->Read(file);
        if (!bytes) return std::nullopt;
        if (auto entries = DecodeEntries(*bytes)) return entries;
    } catch (const FileError& error) {
        Engine::Log::Warning("Storage: {}", error.what());
    }
    files_->Damaged.push_back(file);
    return std::nullopt;
}

void SaveFile::Files::SetAsideDamaged() {
    for (; !Damaged.empty(); Damaged.pop_back()) {
        const std::string& file = Damaged.back();
        if (!System->Exists(file)) continue;
        const auto aside = [&](int number) { return fmt::format("{}.damaged-{}", file, number); };
        int number = 1;
        while (System->Exists(aside(number))) ++number;
        System->Rename(file, aside(number));
        Warnings.push_back(fmt::format("{} is damaged and was set aside as {}", file, aside(number)));
    }
}

}  // namespace Platform
