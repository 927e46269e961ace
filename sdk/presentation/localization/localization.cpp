/*
 * Finds the text for a key in the current language, loading the table on first need. Texts come
 * from a table with one column per language or from a plain list for a single language, and
 * replacements go before both. All of it sits in one state per run, shared by every function here.
 * Loading a table, selecting a language or setting a whole list raises onLocalize, by which time
 * the new texts are in place, so listeners can call Get at once.
 */
#include "sdk/presentation/localization/localization.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "platform/device/device.h"
#include "platform/storage/preferences.h"
#include "sdk/economy/costs/costs.h"
#include "sdk/foundation/backend/asset_key_manager.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/presentation/localization/byte_reader.h"

namespace TalwickSdk::Localization {

namespace {

constexpr std::string_view LanguagePreference = "Language";

struct Texts {
    bool HasBeenSet = false;
    // The position of a name here is the column of its texts in Dictionary.
    std::vector<std::string> Languages;
    Table Dictionary;
    // The single-language list, which Get asks only when Dictionary has no texts for the key.
    SingleLanguageTable OldDictionary;
    SingleLanguageTable Replacement;
    std::string Language;
    /// Listeners are being told of a new table, so one that they load is merged into it.
    bool Merging = false;
};

Texts& State() {
    return RunState<Texts>();
}

/// The count of languages when there is no such column.
std::size_t ColumnOf(const std::string& languageName) {
    return std::ranges::find(State().Languages, languageName) - State().Languages.begin();
}

/// A new language starts out with the texts of the first.
std::size_t ColumnOrNew(const std::string& languageName) {
    Texts& state = State();
    if (!HasLanguage(languageName)) {
        state.Languages.push_back(languageName);
        // Every entry must hold at least one text here. AddCSV and the three-argument Set see to
        // that, and code that writes through dictionary() has to do the same.
        for (auto& [key, texts] : state.Dictionary)
            texts.resize(state.Languages.size(), std::string(texts.front()));
    }
    return ColumnOf(languageName);
}

void AddCSV(const std::vector<std::string>& record, const std::vector<std::size_t>& columns, bool replace) {
    if (record.size() < 2 || record.front().empty()) return;
    const auto [entry, isNew] = State().Dictionary.try_emplace(record.front());
    std::vector<std::string>& texts = entry->second;
    // In a fresh table a repeated key is a mistake, and the later record wins whole. In a merge it
    // is expected, and only the columns of the new record change.
    if (replace && !isNew) {
        Log::Warning("Localization key '{}' is already present", record.front());
        texts.clear();
    }
    texts.resize(State().Languages.size());
    for (std::size_t cell = 1; cell < record.size() && cell <= columns.size(); ++cell) {
        // Cell 0 is the key, so cell 1 belongs to columns[0]. Cells beyond the header are ignored.
        texts[columns[cell - 1]] = record[cell];
    }
}

bool LoadTable(std::string value) {
    // If the asset is missing, HasBeenSet stays false and a later lookup tries again.
    const auto text = Assets::TryGet<TextAsset>("Localization");
    if (!text) {
        LogHelper::LogError("Localization failed to load");
        return false;
    }
    // A first record with fewer than two cells is no table header, and the same text is then read
    // as a "key = value" list.
    if (LoadCSV(text->Text)) {
        SelectLanguage(HasLanguage(value) ? value : "English");
        return true;
    }
    // Set even if no language turns up below, so that lookups do not parse the asset again.
    State().HasBeenSet = true;
    if (value.empty()) value = State().Language;
    if (!value.empty()) SetFromText(value, text->Text);
    return !value.empty();
}

std::string Warned(std::string_view warning) {
    LogHelper::LogWarning(warning);
    return {};
}

}  // namespace

bool HasData() {
    if (!State().HasBeenSet) LoadDictionary(PreferredLanguage());
    return !State().Languages.empty();
}

std::string Get(const std::string& key) {
    if (key.empty()) return {};
    if (!HasData()) {
        Log::Error("No localization data present");
        return {};
    }

    Texts& state = State();
    if (!HasLanguage(state.Language)) {
        // The listeners of a table that has just loaded ask before any language is selected.
        if (!state.Merging) Log::Warning("Language not found: {}", state.Language);
        // The first language stands in for this run only; the stored preference is left alone.
        state.Language = state.Languages.front();
    }
    if (const auto found = state.Replacement.find(key); found != state.Replacement.end())
        return found->second;
    if (const auto found = state.Dictionary.find(key);
        found != state.Dictionary.end() && !found->second.empty()) {
        const std::vector<std::string>& texts = found->second;
        const std::size_t column = ColumnOf(state.Language);
        // An empty or absent translation falls back to the first language. A key found nowhere is
        // handed back below as its own text.
        return column < texts.size() && !texts[column].empty() ? texts[column] : texts.front();
    }
    return ValueOr(state.OldDictionary, key, key);
}

bool Exists(const std::string& key) {
    // Looks at keys, not texts, so a key whose texts are all blank exists. Replacements do not
    // count.
    const auto has = [](const std::string& name) {
        return State().Dictionary.contains(name) || State().OldDictionary.contains(name);
    };
    return HasData() && (has(key + " Mobile") || has(key));
}

std::string GetLocalizeCostType(const ICost* cost) {
    if (cost == nullptr) return Warned("Unable to get localized cost type. Null ICost parameter");
    if (const auto* currency = dynamic_cast<const CurrencyCost*>(cost)) return currency->CurrencyKey;
    if (const auto* resource = dynamic_cast<const ResourceCost*>(cost)) return resource->ResourceKey;
    if (cost->GetCostType() == CostType::RealMoney) return "$";
    if (cost->GetCostType() == CostType::Composite) return {};
    return Warned("Invalid cost type to localize");
}

std::string GetLocalizedCostAmount(const ICost* cost) {
    if (cost == nullptr) return Warned("Unable to get localized cost amount. Null ICost parameter");
    if (const auto* composite = dynamic_cast<const CompositeCost*>(cost)) {
        if (composite->Costs.empty())
            return Warned("Unable to get localized composite cost amount. Null cost list");
        std::string text;
        // Each member gets a leading dash, the first included, so amounts of 5 and 10 read "-5-10"
        // if their formats add nothing.
        for (const auto& member : composite->Costs) text += "-" + GetLocalizedCostAmount(member.get());
        return text;
    }
    const std::string type = cost->GetCostType();
    if (type == CostType::RealMoney) return "RealMoney ignored";
    if (type != CostType::Currency && type != CostType::Resource)
        return Warned("invalid cost amount to localize");
    const char* keyFormat = type == CostType::Currency ? "currency_{0}_cost" : "resource_{0}_cost";
    // A currency cost with the key "gold" uses the text under "currency_gold_cost", with the
    // amount as its argument.
    return Format(TextFormat::Format(keyFormat, GetLocalizeCostType(cost)), cost->GetCost().AsNumber());
}

const std::string& language() {
    return State().Language;
}

const std::vector<std::string>& knownLanguages() {
    return State().Languages;
}

bool HasLanguage(const std::string& languageName) {
    return ColumnOf(languageName) < State().Languages.size();
}

bool SelectLanguage(const std::string& newLanguage) {
    Texts& state = State();
    if (state.Dictionary.empty() || !HasLanguage(newLanguage)) return false;
    // From here on Dictionary is the source, and a list from an earlier Set must not fill its
    // gaps.
    state.OldDictionary.clear();
    state.Language = newLanguage;
    Platform::Preferences::SetString(LanguagePreference, newLanguage);
    onLocalize.Raise();
    return true;
}

bool LoadAndSelect(const std::string& value) {
    Texts& state = State();
    if (!value.empty() && state.Dictionary.empty()) return false;
    if (SelectLanguage(value) || !state.OldDictionary.empty()) return true;
    // An empty value is a request to forget: the table and the stored choice both go, and
    // PreferredLanguage falls back to the device.
    if (value.empty()) {
        state.Dictionary.clear();
        Platform::Preferences::DeleteKey(LanguagePreference);
    }
    return false;
}

std::string PreferredLanguage() {
    return Platform::Preferences::GetString(LanguagePreference, Platform::Device::Language());
}

void LoadDictionary(std::string value, const std::function<void(bool)>& loadedCallback) {
    const auto assetKeys = AssetKeyManager::Instance();
    const bool tooEarly = assetKeys && !assetKeys->IsLoaded;
    // The order matters: LoadTable runs only when nothing has been set and the asset keys, if
    // there is a manager for them, are loaded. An attempt that comes too early leaves HasBeenSet
    // false, so the next lookup tries again.
    const bool loaded = State().HasBeenSet || tooEarly || LoadTable(std::move(value));
    if (loadedCallback) loadedCallback(loaded);
}

bool LoadCSV(std::string bytes, bool merge) {
    ByteReader reader(std::move(bytes));
    const auto header = reader.ReadCSV();
    // Checked before anything is cleared, so an unusable text leaves the present table as it was.
    if (!header || header->size() < 2) return false;

    Texts& state = State();
    // Merging needs a table already set and a language already chosen; otherwise even a call with
    // merge starts afresh.
    const bool replace = !state.HasBeenSet || state.Language.empty() || !(merge || state.Merging);
    if (replace) {
        state.Dictionary.clear();
        state.Languages.clear();
    }
    // Maps the file's columns to the table's. Merging a header of French and German into English
    // and French gives 1 and 2.
    std::vector<std::size_t> columns;
    for (auto name = header->begin() + 1; name != header->end(); ++name)
        columns.push_back(ColumnOrNew(*name));
    for (auto record = reader.ReadCSV(); record && !record->empty(); record = reader.ReadCSV()) {
        AddCSV(*record, columns, replace);
    }

    // Must come before the event: a listener's Get passes through HasData, which would otherwise
    // load the table again.
    state.HasBeenSet = true;
    // Only the outermost call raises the event. A load made by a listener finds Merging already
    // true and returns without another round.
    if (!std::exchange(state.Merging, true)) {
        onLocalize.Raise();
        state.Merging = false;
    }
    return true;
}

Table& dictionary() {
    return State().Dictionary;
}

void Load(const Asset<TextAsset>& textAsset) {
    SetFromText(textAsset.Key(), textAsset->Text);
}

void SetFromText(const std::string& languageName, std::string bytes) {
    Set(languageName, ByteReader(std::move(bytes)).ReadDictionary());
}

void Set(const std::string& languageName, SingleLanguageTable texts) {
    Texts& state = State();
    state.HasBeenSet = true;
    state.Language = languageName;
    // The one entry makes HasData() true and lets Get accept the language.
    state.Languages = {languageName};
    state.OldDictionary = std::move(texts);
    Platform::Preferences::SetString(LanguagePreference, state.Language);
    onLocalize.Raise();
}

void Set(const std::string& key, const std::string& value) {
    // Raises no event, so texts already on screen stay until something else refreshes them.
    State().OldDictionary[key] = value;
}

void Set(const std::string& languageName, const std::string& key, const std::string& text) {
    const std::size_t column = ColumnOrNew(languageName);
    // A new key starts with this text in the first column, so other languages have a fallback:
    // setting only French also fills English if that comes first.
    std::vector<std::string>& texts = State().Dictionary.try_emplace(key, 1, text).first->second;
    texts.resize(State().Languages.size());
    texts[column] = text;
}

void ReplaceKey(const std::string& key, const std::string& val) {
    // An empty value removes the replacement, and the key's own text shows again. Replacements
    // outlast a change of language or table.
    if (val.empty()) {
        State().Replacement.erase(key);
    } else {
        State().Replacement[key] = val;
    }
}

void ClearReplacements() {
    State().Replacement.clear();
}

}  // namespace TalwickSdk::Localization
