// The game's idle record. It reaches the player's data before every save, for as long as this manager lives.
#pragma once

#include "game/prelude.h"
#include "sdk/economy/idle/idle_user_manager.h"

class PraloIdleUserManager : public IdleUserManager {
public:
    void StartLoading() override;
    /// Also drops the slots.
    void SoftResetGenerators() override;
    void PersistUserWithoutEvent() { PersistUser(false); }
};
