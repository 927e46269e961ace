// Every text the player reads, by key. The table is the text asset "Localization"; it loads on first use
// and stays for the run.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/event.h"
#include "sdk/foundation/formatters/text_format.h"
#include "sdk/prelude.h"

namespace TalwickSdk {

class ICost;

namespace Localization {

/// One text per language, in the order of knownLanguages().
using Table = std::unordered_map<std::string, std::vector<std::string>>;
using SingleLanguageTable = std::unordered_map<std::string, std::string>;

using OnLocalizeNotification = Event<>;
/// After a table is loaded and after every change of language.
inline OnLocalizeNotification onLocalize;

/// The first language's text where the selected one has none, and the key itself when it is unknown.
std::string Get(const std::string& key);
inline std::string Localize(const std::string& key) {
    return Get(key);
}
/// Get, with "{0}" and the like filled in.
template <class... Args>
std::string Format(const std::string& key, const Args&... parameters) {
    return TextFormat::Format(Get(key), parameters...);
}
bool Exists(const std::string& key);
/// Whether there is a table to ask, loading it if that is possible by now.
bool HasData();

std::string GetLocalizedCostAmount(const ICost* cost);
std::string GetLocalizeCostType(const ICost* cost);

/// Languages go by their English names.
const std::string& language();
const std::vector<std::string>& knownLanguages();
bool HasLanguage(const std::string& languageName);
/// Remembers the choice. An unknown language gives false and changes nothing.
bool SelectLanguage(const std::string& newLanguage);
/// Like SelectLanguage, but content with a single-language table. No name forgets the choice and the table.
bool LoadAndSelect(const std::string& value);
/// The stored choice, or else the device's language.
std::string PreferredLanguage();

/// Loads the table unless it is loaded, and selects `value` or else English.
void LoadDictionary(std::string value, const std::function<void(bool)>& loadedCallback = {});
bool LoadCSV(std::string bytes, bool merge = false);
Table& dictionary();

/// These three install a table of one language, the first two from "key = value" lines.
void Load(const Asset<TextAsset>& textAsset);
void SetFromText(const std::string& languageName, std::string bytes);
void Set(const std::string& languageName, SingleLanguageTable texts);
/// One text, in the single-language table or in a column of the full one.
void Set(const std::string& key, const std::string& value);
void Set(const std::string& languageName, const std::string& key, const std::string& text);

/// Overrides a key in every language; an empty text takes the override away.
void ReplaceKey(const std::string& key, const std::string& val);
void ClearReplacements();

}  // namespace Localization
}  // namespace TalwickSdk
