/*
 * Loads the idle record from the player data, hands out live entries of it, and writes it back as
 * one text. Loading fixes the mode in recordMode_, and later writes use that mode and not the
 * current one. Generator entries and statistics are created on first request, so a mere lookup can
 * add to what the next persist saves.
 */
#include "sdk/economy/idle/idle_user_manager.h"

#include "sdk/economy/generators/generator_manager.h"
#include "sdk/economy/idle/resource_manager.h"
#include "sdk/foundation/helpers/json_helper.h"
#include "sdk/foundation/helpers/time_helper.h"
#include "sdk/foundation/player/player_manager.h"

namespace TalwickSdk {
namespace {

std::string StoredText(const std::string& gameMode) {
    return PlayerManager::Instance()->GetFromPlayerData(IdleUserManager::RecordKey, gameMode);
}

std::shared_ptr<SavedStatModel> StatOf(IdleUserModel& record, const std::string& name) {
    // The lookup inserts a null entry for a new name, which must be filled at once to keep the
    // record free of nulls.
    auto& stat = record.SavedStats[name];
    if (!stat) stat = std::make_shared<SavedStatModel>();
    return stat;
}

}  // namespace

void IdleUserManager::StartLoading() {
    LoadIdleUserData();
    FinishedLoading(true);
}

void IdleUserManager::LoadIdleUserData() {
    gameConfig_ = IdleGameModel::Load();
    // Set before the text is read, because both the read and the copy of an unreadable text use
    // it.
    recordMode_ = GameModeManager::CurrentGameMode();

    const std::string text = StoredText(recordMode_);
    if (auto stored = JsonHelper::DesarializeObject<IdleUserModel>(text)) {
        user_ = std::move(*stored);
        return;
    }
    // The next persist overwrites the record's own key, so a text that doesn't parse is first
    // copied to another key. An empty text leaves nothing to keep.
    if (!text.empty()) KeepUnreadable(text);
    CreateInitialIdleUser();
}

void IdleUserManager::KeepUnreadable(const std::string& text) const {
    PlayerManager::Instance()->SetPlayerData(UnreadableRecordKey, {text, false}, recordMode_);
}

void IdleUserManager::CreateInitialIdleUser() {
    // Clears what an earlier load left. The balance below needs gameConfig_, so the configuration
    // has to be loaded first.
    user_ = {};
    user_.Resources[ResourceManager::POINTS] = gameConfig_.StartingBalance;
}

GeneratorUserModel* IdleUserManager::GetGeneratorFromUser(const std::string& generatorName) {
    // A known entry is returned without a look at the configuration, even if its generator is no
    // longer configured.
    if (const auto known = user_.Generators.find(generatorName); known != user_.Generators.end())
        return known->second.get();

    const auto generators = GeneratorManager::Instance();
    // Before the generators have loaded, a valid name can't be told from an unknown one, so
    // nothing is created for either.
    const auto config =
        generators && generators->IsLoaded ? generators->GetGeneratorByName(generatorName) : nullptr;
    if (!config) return nullptr;

    const auto entry = std::make_shared<GeneratorUserModel>();
    entry->Reset(*config);
    user_.Generators[generatorName] = entry;
    return entry.get();
}

void IdleUserManager::SoftResetGenerators() {
    for (const auto& [name, entry] : user_.Generators) {
        // Resets in place, so pointers handed out earlier stay good. An entry without
        // configuration keeps its amounts.
        if (const auto config = GeneratorManager::Instance()->GetGeneratorByName(name)) entry->Reset(*config);
    }
}

void IdleUserManager::PersistUser(bool sendEvent) {
    CancelCalls();
    DoPersist(sendEvent);
}

void IdleUserManager::DoPersist(bool sendEvent) {
    // Until a load, user_ is empty, and writing it would replace the stored progress.
    if (recordMode_.empty()) return;

    DataUpdates data;
    SetData(data);
    PlayerManager::Instance()->SetPlayerData(data, recordMode_);
    if (sendEvent) OnIdleUserSaved.Raise();
}

void IdleUserManager::SetData(DataUpdates& data) {
    // The timer goes straight to the player manager and not into `data`, so this call has an
    // effect even if the caller drops `data`.
    PlayerManager::Instance()->SetTimer(TimersConstants::LAST_IDLE, TimeHelper::GetTimeInServer(),
                                        recordMode_, false);
    data[RecordKey] = {JsonHelper::SerializeObject(user_), false};
}

std::shared_ptr<SavedStatModel> IdleUserManager::GetSavedStat(const std::string& savedStatName,
                                                              const std::string& gameMode) {
    const std::string& mode = GameModeManager::Resolve(gameMode);
    // Changes to this result are saved by the next persist; changes to the copy made below are
    // lost.
    if (mode == recordMode_) return StatOf(user_, savedStatName);

    IdleUserModel stored =
        JsonHelper::DesarializeObject<IdleUserModel>(StoredText(mode)).value_or(IdleUserModel{});
    return StatOf(stored, savedStatName);
}

void IdleUserManager::UpdateSavedStat(const std::string& savedStatName, double delta, bool increment) {
    SavedStatModel& stat = *StatOf(user_, savedStatName);
    stat.Game += delta;
    // Game must already hold the new value here. From Game 5 and All 10, a delta of 3 gives Game
    // 8, and All 13 with `increment` or still 10 without.
    stat.All = increment ? stat.All + delta : std::max(stat.All, stat.Game);
    stat.Life = increment ? stat.Life + delta : std::max(stat.Life, stat.Game);
    // Follows All upwards only: if a delta of -4 takes All from 13 to 9, AllMax stays 13.
    stat.AllMax = std::max(stat.AllMax, stat.All);
    stat.LifeMax = std::max(stat.LifeMax, stat.Life);
}

void IdleUserManager::ResetGameSavedStat(const std::string& savedStatName) {
    StatOf(user_, savedStatName)->Game = 0;
}

void IdleUserManager::SoftResetStats() {
    for (const auto& [name, stat] : user_.SavedStats) stat->Game = 0;
}

Json IdleUserManager::GetCustomDataValue(const std::string& key) const {
    return ValueOr(gameConfig_.CustomData, key);
}

}  // namespace TalwickSdk
