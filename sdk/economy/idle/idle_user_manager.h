// Owns the idle record for as long as its scene: generators, resources and statistics. Changes stay in
// memory until a persist writes the record into the player data, always that of the mode it was loaded
// from, so a save that falls between a change of mode and the next scene cannot mix two modes up.
#pragma once

#include <memory>
#include <string>

#include "sdk/economy/idle/idle_models.h"
#include "sdk/foundation/player/player_model.h"
#include "sdk/foundation/startup/singleton.h"

namespace TalwickSdk {

class IdleUserManager : public LoadableSingleton<IdleUserManager> {
public:
    static inline const std::string PROGRESS_SAVED_STAT = "progress";
    static inline const std::string LEVEL_SAVED_STAT = "level";
    /// Keys of the player data: the record, and one that could not be read.
    static inline const std::string RecordKey = "idle_user";
    static inline const std::string UnreadableRecordKey = "idle_user_unreadable";

    static inline Event<> OnIdleUserSaved;

    void StartLoading() override;

    IdleUserModel& GetUser() { return user_; }
    const IdleUserModel::GeneratorMap& GetAllGeneratorsFromUser() const { return user_.Generators; }
    /// Made on first use once the generators have loaded; null before that, and for an unknown name. Good
    /// until this step loads again.
    virtual GeneratorUserModel* GetGeneratorFromUser(const std::string& generatorName);
    virtual void SoftResetGenerators();

    /// Cancels this component's scheduled calls, then persists.
    void PersistUser(bool sendEvent);
    /// Does nothing before a record has been loaded.
    void DoPersist(bool sendEvent);
    /// Adds the record's text to `data`, and sets "LastIdle" to now.
    virtual void SetData(DataUpdates& data);

    /// Never null. Live for the current mode (or "None"); for another mode, a copy of what is stored.
    std::shared_ptr<SavedStatModel> GetSavedStat(const std::string& savedStatName,
                                                 const std::string& gameMode);
    /// With `increment`, All and Life add up across prestiges; without, they keep the highest Game.
    void UpdateSavedStat(const std::string& savedStatName, double delta, bool increment);
    void ResetGameSavedStat(const std::string& savedStatName);
    void SoftResetStats();

    /// From the "game" record; null when it has no such key.
    Json GetCustomDataValue(const std::string& key) const;

protected:
    virtual void LoadIdleUserData();
    virtual void CreateInitialIdleUser();

    IdleUserModel user_;
    IdleGameModel gameConfig_;

private:
    void KeepUnreadable(const std::string& text) const;

    /// Empty until a record has been loaded.
    std::string recordMode_;
};

}  // namespace TalwickSdk
