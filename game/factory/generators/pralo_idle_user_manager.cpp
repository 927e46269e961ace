#include "game/factory/generators/pralo_idle_user_manager.h"

#include "sdk/economy/generators/generator_manager.h"
#include "sdk/economy/production/resource_generation_manager.h"
#include "sdk/foundation/player/player_manager.h"

void PraloIdleUserManager::StartLoading() {
    // Before the base reports, since the rest of the start-up may run, and save, inside that report.
    PlayerManager::Instance()->SetSaveMethod(Guarded([this] {
        // Persisting notes the time, and would wipe out an absence that has not been paid for yet.
        const auto production = ResourceGenerationManager::Instance();
        if (!production || production->IsLoaded) PersistUserWithoutEvent();
    }));
    IdleUserManager::StartLoading();
}

void PraloIdleUserManager::SoftResetGenerators() {
    for (const auto& [name, station] : user_.Generators) {
        if (const auto config = GeneratorManager::Instance()->GetGeneratorByName(name)) {
            station->Reset(*config);
            station->Data.emplace();
        }
    }
}
