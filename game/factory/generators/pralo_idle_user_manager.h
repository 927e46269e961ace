// The game's idle record. It reaches the player's data before every save, for as long as this manager
// lives. The stations' slots change every frame, so they are kept here as records, and become the
// "Slots" of each generator's data only when the record is written.
#pragma once

#include <map>
#include <string>

#include "game/factory/generators/station_models.h"
#include "sdk/economy/idle/idle_user_manager.h"

class PraloIdleUserManager : public IdleUserManager {
public:
    static Ref<PraloIdleUserManager> Instance() { return InstanceAs<PraloIdleUserManager>(); }

    void StartLoading() override;
    void SetData(DataUpdates& data) override;
    void SoftResetGenerators() override;
    void PersistUserWithoutEvent() { PersistUser(false); }

    /// Empty for a station that is not owned. The list keeps its address.
    GeneratorSlots& GetSlots(const std::string& generatorName) { return slots_[generatorName]; }

protected:
    void LoadIdleUserData() override;

private:
    std::map<std::string, GeneratorSlots> slots_;
};
