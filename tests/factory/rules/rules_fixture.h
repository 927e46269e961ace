// The fixture for the factory's rules: the scene "rules_trial" on the balance "rules_balance".
#pragma once

#include <string>

#include "game/factory/generators/pralo_generator_manager.h"
#include "game/factory/generators/pralo_resource_generator_manager.h"
#include "game/factory/pibbles/pibbles_manager.h"
#include "game/factory/player/pralo_player_manager.h"
#include "game/factory/progression/progression_manager.h"
#include "tests/support/sdk_test.h"

class RulesTest : public SdkTest {
protected:
    RulesTest();

    void StartAtLevel(int level);
    /// A new run on the same saves. After Kill, nothing more has reached them.
    void StartAgain(double secondsLater = 0);
    void Kill();
    void LoadRules();
    void StayAway(double seconds);

    static PraloGeneratorManager& Stations() { return *PraloGeneratorManager::Instance(); }
    static PraloResourceGeneratorManager& Production() { return *PraloResourceGeneratorManager::Instance(); }
    static ProgressionManager& Progression() { return *ProgressionManager::Instance(); }
    static PibblesManager& Pibbles() { return *PibblesManager::Instance(); }
    static PraloPlayerManager& Pralo() { return *PraloPlayerManager::Instance(); }

    static double Points();
    static void Earn(double points);
    static double OutputOf(const std::string& station);
    static TransactionResultModel Grant(const std::string& itemName, int amount = 1);
};
