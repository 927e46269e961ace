// What the game's analytics service needs of the scene that runs the analytics step; it stays for the run.
// It also carries the player's choice about personalised ads over to the consent module.
#pragma once

#include <string>

#include "game/prelude.h"
#include "sdk/foundation/startup/singleton.h"

class AmplitudeServiceInstance final : public Singleton<AmplitudeServiceInstance> {
public:
    /// The class of the game's tracker.
    std::string Tracker;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
};
