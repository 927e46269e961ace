// The game's interface over a real floor, worked by taps.
#pragma once

#include "../floor/floor_test.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/factory/rows/pralo_generator_grid_item.h"
#include "game/factory/rows/pralo_generator_slot_grid_item.h"
#include "game/factory/rows/pralo_generators_dialog.h"
#include "sdk/economy/idle/resource_manager.h"

class InterfaceTest : public FloorTest {
protected:
    static PraloGeneratorGridItem& Row(int station) {
        return *Ref(PraloGeneratorsDialog::Instance()->GetGeneratorGridItemByIndex(station));
    }
    static PraloGeneratorSlotGridItem& Overlay(int station, int slot = 0) {
        return *Row(station).SlotGridItems().at(slot);
    }
    static int Level(int station) { return Stations().GetGeneratorAmount(Name(station)); }

    static void Earn(double points) {
        ResourceManager::Instance()->ModifyResource(ResourceManager::POINTS, points, true);
    }
    static bool Sees(std::string_view name) { return !Drive::FindNamed(name).empty(); }
    /// Taps, and waits until whatever that opens or closes is at rest.
    void Tap(std::string_view name) {
        Game().Tap(name);
        Game().Wait(0.6);
    }
};
