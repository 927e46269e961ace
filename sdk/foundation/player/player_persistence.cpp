// PlayerManager: the local file, the cloud's copy, progress files and the counters of a start.
#include "engine/core/clock.h"
#include "engine/core/dispatcher.h"
#include "engine/core/injection.h"
#include "engine/core/log.h"
#include "platform/device/device.h"
#include "platform/storage/preferences.h"
#include "sdk/foundation/analytics/analytics_manager.h"
#include "sdk/foundation/configuration/sdk_manager.h"
#include "sdk/foundation/formatters/text_format.h"
#include "sdk/foundation/helpers/json_helper.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/foundation/helpers/time_helper.h"
#include "sdk/foundation/player/player_manager.h"
#include "sdk/foundation/player/player_service.h"
#include "sdk/foundation/player/progress_file_helper.h"

namespace TalwickSdk {

namespace {
using GameModeConstants::MAIN_GAME;

constexpr const char* FileName = "player";
constexpr const char* IdKey = "Id";
constexpr const char* LastSaveKey = "LastSave";
constexpr const char* PartitionsKey = "PlayerInfoModels";
constexpr const char* UnreadablePartitionsKey = "PlayerInfoModels_unreadable";
constexpr const char* ProgressFilePreference = "PROGRESS_FILE_TO_LOAD";
constexpr std::int64_t SecondsPerDay = 86'400;

// The stored text is parsed as a whole, so one bad entry makes the result empty instead of
// partial. The copy under the second key matters because the next StoreInFile overwrites the first
// one.
PlayerPartitions ReadPartitions(Platform::SaveFile& file) {
    const std::string text = file.LoadText(PartitionsKey);
    auto partitions = JsonHelper::DesarializeObject<PlayerPartitions>(text);
    if (partitions) return std::move(*partitions);
    // The file is whole, so another version of the game wrote this. It is kept for one that can read it.
    if (!text.empty()) file.StoreText(UnreadablePartitionsKey, text);
    return {};
}

void ReportProperty(const std::string& name, const std::string& value) {
    if (const auto analytics = AnalyticsManager::Instance()) analytics->TrackCustomProperty(name, value);
}

// Calling an empty std::function throws, so callers that pass no callback are filtered out here.
void Answer(const PlayerManager::Callback& callback, bool success) {
    if (callback) callback(success);
}
}  // namespace

// Sets up the record from disk at the start of a session. The main game partition is added before
// isLoaded_ is set and the events are raised, so listeners find it even on a first start;
// try_emplace leaves an existing one untouched. The interval must be read before ScheduleLocalSave
// uses it.
void PlayerManager::LoadLocalPlayer() {
    LogHelper::LogSdk("Loading Local Player...", LogHelper::DEPENDENCY_MANAGER_TAG);
    secondsToSaveLocal_ =
        SdkManager::Instance()->Configuration.BackendConfiguration.SecondsBetweenPlayerDataLocalSaves;
    LoadLocalFile(Platform::Preferences::GetString(ProgressFilePreference));
    Player.PlayerInfoModels.try_emplace(MAIN_GAME);
    isLoaded_ = true;
    LogHelper::LogSdk("Local Player Finished Loading...", LogHelper::DEPENDENCY_MANAGER_TAG);
    OnPlayerLoaded.Raise();
    PlayerEvents::PlayerInitialized();
    ScheduleLocalSave();
}

// Takes the requested progress file if there is one, and falls back to the regular save when that
// file is missing or refused.
void PlayerManager::LoadLocalFile(const std::string& customFileName) {
    if (!customFileName.empty()) {
        // The request is erased, and the erasure saved, before the file is read. Each request is
        // therefore tried once, and a bad file cannot come back on every start.
        Platform::Preferences::DeleteKey(ProgressFilePreference);
        Platform::Preferences::Save();
        const auto json = ProgressFileHelper::LoadFileAsJson(customFileName);
        if (json && LoadLocalFileFromJson(*json)) {
            // A path that is not empty marks the session as running on imported data.
            // SetPlayerModel then refuses the server's copy, and LoadServerPlayer raises no second
            // OnPlayerLoaded.
            customFilePath_ = customFileName;
            return;
        }
    }
    LoadLocalFileInternal();
}

void PlayerManager::LoadLocalFileInternal() {
    Platform::SaveFile& file = playerFile_.emplace(Platform::SaveFile::Open(FileName));
    // An id that is already set wins over the one in the file.
    if (Player.PlayerId.empty()) Player.PlayerId = file.LoadText(IdKey);
    Player.LastSave = file.LoadInt(LastSaveKey, PlayerModel::NeverSaved);
    Player.PlayerInfoModels = ReadPartitions(file);
    if (LogHelper::LogsSdk(LogHelper::PLAYER_MANAGER_TAG)) {
        LogHelper::Log(JsonHelper::SerializeObject(Player.PlayerInfoModels));
    }
}

bool PlayerManager::LoadLocalFileFromJson(const std::string& json) {
    LogHelper::LogSdk(json, LogHelper::PLAYER_MANAGER_TAG);
    auto imported = JsonHelper::DesarializeObject<PlayerModel>(json);
    // Any JSON object reads as a record; one without a main game is not a player.
    if (!imported || !imported->PlayerInfoModels.contains(MAIN_GAME)) return false;
    // The save file is opened only after the import has been accepted, so a refused import leaves
    // Player and playerFile_ as they were for LoadLocalFileInternal.
    playerFile_ = Platform::SaveFile::OpenEmpty(FileName);
    Player = std::move(*imported);
    return true;
}

void PlayerManager::LoadServerPlayer(Callback callback) {
    LogHelper::LogSdk("Loading Server Player...", LogHelper::DEPENDENCY_MANAGER_TAG);
    Callback done = Guarded([this, callback = std::move(callback)](bool success) {
        // LoadLocalPlayer has already raised this event once, so listeners must cope with hearing
        // it twice in a start.
        if (success && customFilePath_.empty()) OnPlayerLoaded.Raise();
        LogHelper::LogSdk(TextFormat::Format("Server Player Finished Loading: {0}", success),
                          LogHelper::DEPENDENCY_MANAGER_TAG);
        Answer(callback, success);
    });
    // Without a service the local record stands, and that counts as success.
    if (PlayerService() == nullptr) return done(true);
    PlayerService()->InitializePlayer(std::move(done));
}

// Replaces the whole record, so pointers into the old partitions dangle afterwards.
void PlayerManager::SetPlayerModel(PlayerModel model, bool update) {
    if (!customFilePath_.empty()) {
        return LogHelper::LogWarning(
            "Server player data wasn't set because a custom player data was loaded before");
    }
    Player = std::move(model);
    if (update) OnPlayerUpdated.Raise();
}

// Seeds the values a new player lacks, then counts this start. Everything goes through
// try_emplace, so a returning player keeps what is stored. The seeding has to come before
// CountSession and CountActiveDay, which read these timers and counters.
void PlayerManager::InitializePlayerInfo() {
    PlayerInfoModel* main = GetPlayerInfoModel(MAIN_GAME);
    if (main == nullptr) return;

    // By key, because an earlier step of the first start may already have stored something else.
    if (main->Counters.try_emplace(CountersConstants::SESSIONS_AMOUNT, 0).second) {
        // A missing session counter marks the first start. Sessions begin at 0 because
        // CountSession adds this one, while active days begin at 1 because CountActiveDay finds a
        // fresh LAST_ACTIVE_DATE and returns early.
        main->Counters.try_emplace(CountersConstants::DAYS_ACTIVE, 1);
        ReportProperty("InstallVersion", Platform::Device::Version());
        ReportProperty(CountersConstants::DAYS_ACTIVE, "1");
    }
    main->Flags.try_emplace(FlagsConstants::IS_SPENDER, false);
    const std::int64_t now = TimeHelper::GetTimeInServer();
    main->Timers.try_emplace(TimersConstants::FIRST_LOGIN, now);
    main->Timers.try_emplace(TimersConstants::LAST_ACTIVE_DATE, now);

    CountSession();
    CountActiveDay();
}

void PlayerManager::CountSession() {
    using CountersConstants::SESSIONS_AMOUNT;
    SetCounter(SESSIONS_AMOUNT, 1, MAIN_GAME, true);
    ReportProperty(SESSIONS_AMOUNT, std::to_string(GetCounter(SESSIONS_AMOUNT, MAIN_GAME)));

    const DateTime firstLogin = TimeHelper::FromUnixTime(GetTimer(TimersConstants::FIRST_LOGIN, MAIN_GAME));
    const DateTime localNow = TimeHelper::ToLocal(DateTime(DateTime::duration(Time::Utc())));
    // Part days are dropped: 100,000 seconds divided by 86,400 reports 1.
    ReportProperty("DaysRetained", std::to_string(Truncate((localNow - firstLogin).count() / SecondsPerDay)));
}

// Counts a day once at least 86,400 seconds have passed since the last counted one, not when the
// calendar date changes. A start 32,400 seconds later adds nothing; one 200,000 seconds later adds
// 1, not 2, and restarts the period from now.
void PlayerManager::CountActiveDay() {
    using CountersConstants::DAYS_ACTIVE;
    using TimersConstants::LAST_ACTIVE_DATE;
    if (TimeHelper::GetTimeElapsedSinceEvent(GetTimer(LAST_ACTIVE_DATE, MAIN_GAME)) < SecondsPerDay) return;

    SetCounter(DAYS_ACTIVE, 1, MAIN_GAME, true);
    ReportProperty(DAYS_ACTIVE, std::to_string(GetCounter(DAYS_ACTIVE, MAIN_GAME)));
    const std::int64_t now = TimeHelper::GetTimeInServer();
    SetTimer(LAST_ACTIVE_DATE, now, MAIN_GAME, false);
    ReportProperty(LAST_ACTIVE_DATE, TimeHelper::FormatDate(TimeHelper::FromUnixTime(now), "MM/dd/yyyy"));
}

// Takes the model as a parameter so that ResetLocalFile can store a fresh one in place of Player.
// It does not sync; the callers do that next, and they also report a file that was never opened.
void PlayerManager::StoreInFile(const PlayerModel& model) {
    if (!playerFile_) return;
    playerFile_->StoreText(IdKey, model.PlayerId);
    playerFile_->StoreInt(LastSaveKey, model.LastSave);
    playerFile_->StoreText(PartitionsKey, JsonHelper::SerializeObject(model.PlayerInfoModels, JsonOptions{}));
}

// Any pending timer is stopped first, so each save pushes the next automatic one a full interval
// away.
void PlayerManager::ScheduleLocalSave() {
    saveTimer_.Stop();
    saveTimer_ = CallAfter(Seconds(secondsToSaveLocal_), [this] { SaveLocalFileInBackground(); });
}

// The common first half of both local saves. The hook runs before StoreInFile so that what it
// writes to the player is part of this save, and the timer is renewed before the storing.
void PlayerManager::StoreForSave() {
    // A fault in the hook must cost neither this save nor the later ones.
    if (saveMethod_) LogFailures(saveMethod_);
    if (isLoaded_) ScheduleLocalSave();
    LogHelper::LogSdk("Saving local file", LogHelper::PLAYER_MANAGER_TAG);
    StoreInFile(Player);
}

bool PlayerManager::SaveLocalFile() {
    StoreForSave();
    return SyncLocalFiles();
}

void PlayerManager::SaveLocalFileInBackground() {
    StoreForSave();
    if (!playerFile_) {
        ReportSave({"the player has not been loaded"});
        return;
    }
    playerFile_->SyncInBackground(Guarded([](const Platform::WriteResult& written) { ReportSave(written); }));
}

// Waits for the write and returns its outcome, whereas SaveLocalFileInBackground only reports it.
bool PlayerManager::SyncLocalFiles() {
    return ReportSave(playerFile_ ? playerFile_->Sync()
                                  : Platform::WriteResult{"the player has not been loaded"});
}

// The single place where a failed write becomes an event and an error line. It has to stay static,
// because the background callback calls it without capturing the manager.
bool PlayerManager::ReportSave(const Platform::WriteResult& written) {
    if (written) return true;
    OnSavePlayerDataFailed.Raise();
    LogHelper::LogError("Failed to save data to storage: " + written.Error);
    return false;
}

void PlayerManager::SavePlayerData(bool withTimeout, Callback callback) {
    if (!isLoaded_) return;
    // Once deletion has been requested, this path writes an empty record and sends nothing to the
    // server.
    if (playerDataDeleted_) return Answer(callback, ResetLocalFile());
    const bool stored = SaveLocalFile();
    // The server is tried even when the local write failed, but the callback hears true only if
    // both worked. Without a service the sending counts as done, so the local result decides.
    SyncWithServer(withTimeout,
                   [stored, callback = std::move(callback)](bool sent) { Answer(callback, stored && sent); });
}

void PlayerManager::SavePlayerDataAsync(bool withTimeout, Callback callback) {
    Dispatcher().Post(Guarded([this, withTimeout, callback = std::move(callback)] {
        // Tested when the posted step runs, not when the call was made, so a load that finishes in
        // between counts.
        if (!isLoaded_) return Answer(callback, false);
        SavePlayerData(withTimeout, callback);
    }));
}

void PlayerManager::SyncWithServer(bool withTimeout, Callback callback) {
    if (PlayerService() == nullptr) return Answer(callback, true);
    PlayerService()->SetPlayerData(Player, withTimeout, std::move(callback));
}

// Overwrites the file with an empty id, the NeverSaved time and an empty main game. Player in
// memory stays as it is.
bool PlayerManager::ResetLocalFile() {
    if (!playerFile_) return false;
    StoreInFile(PlayerModel::Fresh());
    return SyncLocalFiles();
}

void PlayerManager::DeletePlayerData(std::function<void()> callback) {
    playerDataDeleted_ = true;
    if (PlayerService() != nullptr) return PlayerService()->DeletePlayerData(std::move(callback));
    if (callback) callback();
}

bool PlayerManager::GenerateProgressFile(const std::string& fileName) {
    // The hook runs first so that the export holds its changes too. The whole record is written,
    // id and save time included, which is the form LoadLocalFileFromJson reads.
    if (saveMethod_) saveMethod_();
    return ProgressFileHelper::SaveJsonAsFile(fileName, JsonHelper::SerializeObject(Player));
}

// Only notes the name and quits; LoadLocalFile does the import on the next start. The preference
// must be saved before quitting for that start to find it.
void PlayerManager::LoadProgressFile(const std::string& fileName) {
    Platform::Preferences::SetString(ProgressFilePreference, fileName);
    Platform::Preferences::Save();
    Platform::Device::Quit();
}

IPlayerService* PlayerManager::PlayerService() {
    // Resolved on first use, and asked for again on later calls as long as none was found.
    if (!playerService_) playerService_ = Container::Resolve<IPlayerService>();
    return playerService_.get();
}

void PlayerManager::OnPause(bool paused) {
    if (paused) SavePlayerData(false);
}

void PlayerManager::OnQuit() {
    // The service is told of the quit only when the save has answered, whatever its result.
    SavePlayerData(false, Guarded([this](bool /*saved*/) {
                       if (PlayerService() != nullptr) PlayerService()->HandleAppQuit();
                   }));
}

}  // namespace TalwickSdk
