// The soft reset that ends a level. Seconds pass between an advance and its reset; if the game was closed
// in between, this start-up step makes up for it, so it comes before anything that reads the stations.
#pragma once

#include "game/prelude.h"
#include "sdk/economy/levels/soft_reset_manager.h"

class PraloSoftResetManager : public SoftResetManager {
public:
    void StartLoading() override;
    /// Also writes the result to storage.
    void SoftReset(bool changeScene) override;
};
