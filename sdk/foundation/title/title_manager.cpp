/*
 * Holds the title data as cleaned text by key. LoadLocalTitleData fills it from the built-in asset
 * or the last saved file; LoadServerTitleData then has the title service bring it up to date. The
 * server's time is an entry in the same map, so replacing the map has to carry it over. The two
 * loaders at the end turn these loads into start-up steps, and the local one must run first,
 * because the service compares the remote version with the one it loaded.
 */
#include "sdk/foundation/title/title_manager.h"

#include "engine/assets/assets.h"
#include "engine/core/clock.h"
#include "engine/core/injection.h"
#include "engine/core/strings.h"
#include "platform/device/device.h"
#include "sdk/foundation/backend/backend_manager.h"
#include "sdk/foundation/formatters/text_format.h"
#include "sdk/foundation/helpers/json_helper.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/presentation/panels/panels_events.h"

namespace TalwickSdk {

namespace {
using LogHelper::TITLE_MANAGER_TAG;
using Copy = TitleManager::Copy;

constexpr const char* SavedCopyKey = "Data";
constexpr int ForceUpdatePanelManager = 10;

Copy ReadCopy(std::string_view json) {
    return JsonHelper::DesarializeObject<Copy>(json).value_or(Copy());
}

// A missing or unreadable version counts as 0. As numbers, 10 is above 9, which a comparison of
// text would reverse.
std::uint32_t VersionOf(const Copy& copy) {
    const std::string text = ValueOr(copy, TitleManager::LocalTitleDataVersionKey).ToText();
    return ParseNumber<std::uint32_t>(text).value_or(0);
}

/// Two to four numbers, which compare as lists do: 1.2 is below 1.2.0. Empty for any other text.
std::vector<std::uint32_t> ParseAppVersion(const std::string& text) {
    std::vector<std::uint32_t> version;
    for (const std::string& piece : Split(text, '.')) {
        const auto number = ParseNumber<std::uint32_t>(piece);
        if (!number) return {};
        version.push_back(*number);
    }
    if (version.size() < 2 || version.size() > 4) version.clear();
    return version;
}
}  // namespace

void TitleManager::Describe(Fields& fields) {
    Singleton::Describe(fields);
    fields("LoadMode", LoadMode);
}

std::string TitleManager::Clean(const Json& value) {
    std::string text = value.IsBool() ? TextFormat::Format("{0}", value.AsBool()) : value.ToText();
    // Line breaks go first, since one after a closing quote would hide it from the next step.
    std::erase_if(text, [](char c) { return c == '\t' || c == '\n' || c == '\r'; });
    // In a text of nothing but quotes the search gives npos, and adding 1 wraps it to 0, so all of
    // it is erased. Quotes inside the text stay.
    text.erase(text.find_last_not_of('"') + 1);
    return text.erase(0, text.find_first_not_of('"'));
}

std::string TitleManager::GetFromTitleData(const std::string& key) const {
    return ValueOr(TitleData.Data, key);
}

void TitleManager::LoadLocalTitleData() {
    const auto asset = Assets::TryGet<TextAsset>("TitleData");
    const Copy builtIn = asset ? ReadCopy(asset->Text) : Copy();
    const Copy saved = ReadCopy(titleDataFile_.emplace(GetSavedTitleData()).LoadText(SavedCopyKey));

    // On a tie the built-in copy wins: saved 8 beats built-in 7, but saved 7 does not.
    if (VersionOf(saved) > VersionOf(builtIn) && LoadMode != TitleDataLoadMode::OnlyLocal) {
        LogHelper::LogSdk(fmt::format("Loading last-saved title data. Version: {}", VersionOf(saved)),
                          TITLE_MANAGER_TAG);
        Merge(saved);
    } else {
        LogHelper::LogSdk("Loading built-in title data", TITLE_MANAGER_TAG);
        Merge(builtIn);
    }
    // The device's clock stands in until the server answers. It is truncated because SetServerTime
    // takes whole numbers.
    SetServerTime(Truncate<std::int64_t>(Time::Utc()));
    if (const auto backend = BackendManager::Instance()) backend->IsOffline = true;
}

void TitleManager::LoadServerTitleData(std::function<void(bool)> callback) {
    LogHelper::LogSdk("Loading server title data...", TITLE_MANAGER_TAG);
    if (!AllowOfflineLoad() && LoadMode == TitleDataLoadMode::OnlyLocal) {
        LoadMode = TitleDataLoadMode::AlwaysServer;
    }
    auto done = [callback = std::move(callback)](bool success) {
        LogHelper::LogSdk(TextFormat::Format("Server Title Finished Loading: {0}", success),
                          TITLE_MANAGER_TAG);
        callback(success);
    };
    if (!TitleService) TitleService = Container::Resolve<ITitleService>();
    // Without a service the local data stands, and the step fails unless offline loading is
    // allowed.
    if (!TitleService) return done(AllowOfflineLoad());
    TitleService->InitializeTitle(std::move(done));
}

void TitleManager::Merge(const Copy& data) {
    for (const auto& [key, value] : data) TitleData.Data[key] = Clean(value);
}

void TitleManager::UpdateTitleData(const Copy& data) {
    LogHelper::LogSdk("Applying config from storage", TITLE_MANAGER_TAG);
    const std::string serverTime = GetFromTitleData(ServerTimeKey);
    // Cleared, so that keys absent from the new copy do not linger.
    TitleData.Data.clear();
    Merge(data);
    SaveLatestTitleData();
    // The server's answer may have come first, and no file knows the time better.
    SetServerTime(serverTime);
}

void TitleManager::UpdateTitleDataKeyValuePair(const std::string& key, const std::string& value) {
    // An override can change a key but not add one.
    if (value.empty() || !TitleData.Data.contains(key)) return;
    std::string& stored = TitleData.Data[key];
    const std::string old = std::exchange(stored, Clean(value));
    LogHelper::LogSdk(
        fmt::format("Updating Title Data. Key: {}, OldValue: {}, NewValue; {}", key, old, stored),
        TITLE_MANAGER_TAG);
}

bool TitleManager::SetServerTime(const Json& unixSeconds) {
    std::string text = Clean(unixSeconds);
    // Text that is no whole number leaves the earlier time in place.
    if (!ParseNumber<std::int64_t>(text)) return false;
    TitleData.Data[ServerTimeKey] = std::move(text);
    return true;
}

void TitleManager::SaveLatestTitleData() {
    if (!titleDataFile_) titleDataFile_ = GetSavedTitleData();
    titleDataFile_->StoreText(SavedCopyKey, JsonHelper::SerializeObject(TitleData.Data));
    // A failed write is logged and no more: the run goes on with the data in memory.
    if (const auto written = titleDataFile_->Sync(); !written) {
        LogHelper::LogWarning("The title data could not be saved: " + written.Error);
    }
}

Platform::SaveFile TitleManager::GetSavedTitleData() const {
    return Platform::SaveFile::Open("titleData");
}

void TitleManager::CheckAppVersion(const std::string& minVersionString,
                                   const std::function<void(const std::string&)>& callback) {
    const std::string version = Platform::Device::Version();
    const auto running = ParseAppVersion(version);
    // Any list is at least as great as an empty one, so an unreadable minimum passes. Running
    // 1.9.0 against 1.10.0 does not, since 9 is below 10; the callback is then not called and the
    // start-up step stays unfinished.
    if (running.empty() || running >= ParseAppVersion(minVersionString)) return callback(version);

    LogHelper::LogSdk("Server Title Finished Loading: Force update is needed!", TITLE_MANAGER_TAG);
    PanelsEvents::ShowPanel("ForceUpdate", PanelBehavior::KeepActive, {}, {}, ForceUpdatePanelManager);
}

void LocalTitleDataLoader::StartLoading() {
    TitleManager::Instance()->LoadLocalTitleData();
    FinishedLoading(true);
}

void ServerTitleDataLoader::StartLoading() {
    // The answer may come after this returns, so the step hands out a guarded callback.
    TitleManager::Instance()->LoadServerTitleData(WhenFinished());
}

}  // namespace TalwickSdk
