// The device's small settings (language, sound switches, consents), read on first use in a run. A change
// is in memory until Save(), which the application calls every few seconds, on pause and on quit.
#pragma once

#include <string>
#include <string_view>

namespace Platform::Preferences {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string value);
void DeleteKey(std::string_view key);
void DeleteAll();

// Writes only when something changed, and waits for the write. A failure is a warning, and the next call
// tries again.
void Save();
// The same, returning at once; the warning comes at the start of a frame once the writer has finished.
void SaveInBackground();

}  // namespace Platform::Preferences
