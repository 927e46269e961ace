// The one owner of the player's record, for the whole run. Every operation names its game mode, and a
// mode that selects no partition ("None", or the event mode with no active event) reads as empty and
// stores nothing. Writes change memory and stamp LastSave; storage is written by the save timer, on
// pause and quit, and before a change of mode.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/save_file.h"
#include "sdk/foundation/constants.h"
#include "sdk/foundation/player/player_events.h"
#include "sdk/foundation/player/player_model.h"
#include "sdk/foundation/startup/game_mode_manager.h"
#include "sdk/foundation/startup/singleton.h"

namespace TalwickSdk {

class GameplayModifierItemModel;
class IPlayerService;

class PlayerManager : public Singleton<PlayerManager> {
public:
    using Callback = std::function<void(bool)>;

    /// With the seconds added.
    static inline Event<int> OnTimeTravelApplied;
    static inline Event<std::string> OnPlayerIdSet;
    /// After the local load, and again after the server's.
    static inline Event<> OnPlayerLoaded;
    /// The server's copy has replaced the record in the middle of a run.
    static inline Event<> OnPlayerUpdated;
    static inline Event<PlayerItems> OnItemsAdded;
    static inline Event<> OnItemsRemoved;
    static inline Event<> OnSavePlayerDataFailed;
    /// Both with the server time at which the cloud save was sent.
    static inline Event<std::int64_t> OnServerSaveStarted;
    static inline Event<std::int64_t> OnServerSaveCompleted;

    PlayerModel Player;

    // The record and its partitions.

    const std::string& GetPlayerId() const { return Player.PlayerId; }
    void SetPlayerId(const std::string& playerId);
    PlayerModel& GetPlayerModel() { return Player; }
    /// Null when the mode selects none. The active event's partition is made on first use.
    PlayerInfoModel* GetPlayerInfoModel(const std::string& gameMode);
    PlayerPartitions& GetAllPlayerInfoModels() { return Player.PlayerInfoModels; }
    bool IsLoaded() const { return isLoaded_; }
    bool FirstOpen();
    void SetOldPlayerFlag();
    /// `updateFile`, like `persistInFile` below, also copies the record into the open save file, which
    /// the next SyncLocalFiles writes.
    void UpdateLastSave(bool updateFile);

    // Keyed texts.

    void SetPlayerData(const std::string& key, DataUpdateModel value, const std::string& gameMode,
                       const Callback& callback = {});
    void SetPlayerData(const DataUpdates& data, const std::string& gameMode, const Callback& callback = {});
    void SetPlayerDataLocal(const DataUpdates& data, const std::string& gameMode, bool updateFile = false);
    /// Does not stamp. Returns each written key with the text it now holds.
    OrderedMap<std::string, std::string> PutDataInPlayerData(const DataUpdates& data,
                                                             const std::string& gameMode);
    void RemovePlayerDataLocal(const DataUpdates& data, const std::string& gameMode, bool updateFile = false);
    void RemovePlayerDataLocal(const std::string& keyToRemove, const std::string& gameMode,
                               bool updateFile = false);
    std::string GetFromPlayerData(const std::string& key, const std::string& gameMode);

    // Counters, timers and flags. Sums wrap around; deleting does not stamp.

    void SetCounter(const std::string& key, int value, const std::string& gameMode, bool increment);
    int GetCounter(const std::string& key, const std::string& gameMode, int defaultValue = 0);
    void SetCounterForSpecificEvent(const std::string& key, int value, const std::string& eventId,
                                    bool increment);
    int GetCounterForSpecificEvent(const std::string& key, const std::string& eventId, int defaultValue = 0);
    void SetTimer(const std::string& key, std::int64_t value, const std::string& gameMode, bool increment);
    std::int64_t GetTimer(const std::string& key, const std::string& gameMode, std::int64_t defaultValue = 0);
    void DeleteTimer(const std::string& key, const std::string& gameMode);
    void SetFlag(const std::string& key, bool value, const std::string& gameMode);
    bool GetFlag(const std::string& key, const std::string& gameMode, bool defaultValue = false);
    void SetFlagForSpecificEvent(const std::string& key, bool value, const std::string& eventId);
    bool GetFlagForSpecificEvent(const std::string& key, const std::string& eventId,
                                 bool defaultValue = false);
    void DeleteFlag(const std::string& key, const std::string& gameMode);
    /// Moves the server clock, for good.
    void AddTimeTravel(int delta);

    // Currencies. "hard" is shared by all modes, and nothing here keeps a balance from going negative.

    void ChangeCurrency(const std::string& key, int amount, const std::string& gameMode,
                        bool persistInFile = false);
    int GetCurrencyBalance(const std::string& key, const std::string& gameMode);

    // Items.

    const PlayerItems& GetPlayerItems(const std::string& gameMode);
    PlayerItems GetPlayerItemsByName(const std::string& itemName, const std::string& gameMode);
    std::shared_ptr<PlayerItemModel> GetPlayerItemById(const std::string& itemId,
                                                       const std::string& gameMode);
    PlayerItems GetPlayerItemsByType(const std::string& type, const std::string& gameMode);
    PlayerItems GetPlayerItemsByClass(const std::string& className, const std::string& gameMode);
    /// Keeps the given entries themselves, except that a stackable item joins the stack of its name and an
    /// item that the catalogue lacks is skipped.
    virtual void AddItems(const PlayerItems& items, const std::string& gameMode, bool persistInFile = false);
    /// Adds a copy without the custom data.
    void AddItem(const PlayerItemModel& item, const std::string& gameMode);
    /// Takes each entry's amount from the stored entry of the same id, which goes when it reaches exactly 0.
    void ConsumeItems(const PlayerItems& itemsToConsume, const std::string& gameMode,
                      bool persistInFile = false);
    int GetItemBalance(const std::string& itemName, const std::string& gameMode);
    bool HasItem(const std::string& itemName, const std::string& gameMode);
    void UpdateItemCustomData(const std::string& itemId, OrderedMap<std::string, Json> data,
                              const std::string& gameMode, bool persistInFile = false);
    /// The definition of each modifier item, once for every unit.
    std::vector<std::shared_ptr<GameplayModifierItemModel>> GetModifiersItemsFromPlayerItems(
        const PlayerItems& playerItems);
    virtual void LoadPlayerItemsModifiers();
    /// Leaves the modifiers of the current mode's items applied once for every unit owned, as they were
    /// when the items were won.
    void ApplyItemsOfGameplayModifierType();

    // Loading and saving (player_persistence.cpp).

    virtual void LoadLocalPlayer();
    virtual void LoadServerPlayer(Callback callback);
    /// A new player's defaults, and the counters of this start.
    void InitializePlayerInfo();
    /// For the cloud's copy; refused when a progress file was loaded in this run.
    void SetPlayerModel(PlayerModel model, bool update);
    /// The hook runs before every save, to write pending state into the record. Wrap it in Guarded.
    void SetSaveMethod(std::function<void()> saveMethod) { saveMethod_ = std::move(saveMethod); }
    /// Both wait for the write and return whether storage was written.
    bool SaveLocalFile();
    bool SyncLocalFiles();
    /// The timed save: returns at once, and a failure is reported at the start of a frame once the
    /// writer has finished.
    void SaveLocalFileInBackground();
    /// The local save, then the cloud's; true when both went well. Before the load it does nothing at all.
    void SavePlayerData(bool withTimeout, Callback callback = {});
    /// SavePlayerData at the start of the next frame; before the load it answers false.
    void SavePlayerDataAsync(bool withTimeout, Callback callback = {});
    void SyncWithServer(bool withTimeout, Callback callback = {});
    /// Writes a new player to storage and leaves the record as it is.
    bool ResetLocalFile();
    /// Deletes the cloud's copy; the local file is reset at the next pause or quit.
    void DeletePlayerData(std::function<void()> callback);
    virtual bool GenerateProgressFile(const std::string& fileName);
    /// Quits; the next start loads the file.
    virtual void LoadProgressFile(const std::string& fileName);
    /// The service that the installer bound; null when the player is kept on the device alone.
    IPlayerService* PlayerService();

protected:
    void OnEnable() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    virtual void GameModeChanged(const std::string& newGameMode);

private:
    PlayerInfoModel* FindPartition(const std::string& key);
    PlayerInfoModel* PartitionOfCurrency(const std::string& key, const std::string& gameMode);
    PlayerItems ItemsWith(std::string PlayerItemModel::* field, const std::string& value,
                          const std::string& gameMode);

    void LoadLocalFile(const std::string& customFileName);
    void LoadLocalFileInternal();
    bool LoadLocalFileFromJson(const std::string& json);
    void StoreInFile(const PlayerModel& model);
    void StoreForSave();
    static bool ReportSave(const Platform::WriteResult& written);
    void ScheduleLocalSave();
    void CountSession();
    void CountActiveDay();

    std::optional<Platform::SaveFile> playerFile_;
    std::function<void()> saveMethod_;
    std::shared_ptr<IPlayerService> playerService_;
    RoutineHandle saveTimer_;
    bool playerDataDeleted_ = false;
    bool isLoaded_ = false;
    /// The progress file that this run began from, if any.
    std::string customFilePath_;
    float secondsToSaveLocal_ = 0;
};

}  // namespace TalwickSdk
