/*
 * Offers one SaveFile, kept in the run's state, as a set of small settings. Reading, setting or
 * deleting a key opens the file on first use and then works on its entries in memory. Save waits
 * for the file to be written and SaveInBackground does not, but both pass the outcome to Report,
 * which decides whether to warn.
 */
#include "platform/storage/preferences.h"

#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "platform/storage/save_file.h"

namespace Platform::Preferences {
namespace {

struct PreferenceStore {
    std::optional<SaveFile> File;
    // A full disk is reported once, not at every attempt.
    bool Failing = false;
};

SaveFile& PreferenceFile() {
    auto& file = Engine::RunState<PreferenceStore>().File;
    if (!file) file = SaveFile::Open("preferences");
    return *file;
}

void Report(const WriteResult& result) {
    auto& store = Engine::RunState<PreferenceStore>();
    if (!result && !store.Failing) Engine::Log::Warning("Preferences were not saved: {}", result.Error);
    // A success clears the flag, so the next failure is reported again.
    store.Failing = !result;
}

}  // namespace

bool HasKey(std::string_view key) {
    return PreferenceFile().HasKey(key);
}

int GetInt(std::string_view key, int fallback) {
    return static_cast<int>(PreferenceFile().LoadInt(key, fallback));
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return PreferenceFile().LoadText(key, fallback);
}

void SetInt(std::string_view key, int value) {
    PreferenceFile().StoreInt(key, value);
}

void SetString(std::string_view key, std::string value) {
    PreferenceFile().StoreText(key, std::move(value));
}

void DeleteKey(std::string_view key) {
    PreferenceFile().DeleteKey(key);
}

void DeleteAll() {
    PreferenceFile().Clear();
}

void Save() {
    auto& store = Engine::RunState<PreferenceStore>();
    // The store is looked at directly, not through PreferenceFile, so that saving before the first
    // use does not open the file.
    if (!store.File || !store.File->HasChanges()) return;
    Report(store.File->Sync());
}

void SaveInBackground() {
    auto& store = Engine::RunState<PreferenceStore>();
    if (!store.File || !store.File->HasChanges()) return;
    store.File->SyncInBackground(Report);
}

}  // namespace Platform::Preferences
