// The whole game, opened on the floor of one level with its tutorials behind it and only its base station.
#pragma once

#include <gmock/gmock.h>

#include "game/factory/belt/conveyor_belt.h"
#include "game/factory/generators/pralo_generator_manager.h"
#include "game/factory/machines/conveyor_belt_machine.h"
#include "game/factory/machines/conveyor_belt_machine_slot.h"
#include "tools/drive/driver.h"

class FloorTest : public testing::Test, public Engine::Object {
protected:
    ~FloorTest() override;

    void Open(int level, Vec2 screen = {540, 960});
    /// One of the fair's floors, entered from home while the fair is on. Restart comes back to it.
    void OpenFair(int floor, Vec2 screen = {540, 960});
    void Restart();
    Drive::Driver& Game() { return *game_; }
    bool Until(const std::function<bool()>& done) { return game_->WaitUntil(done, 30); }

    static ConveyorBelt& Belt() { return *ConveyorBelt::Instance(); }
    static PraloGeneratorManager& Stations() { return *PraloGeneratorManager::Instance(); }
    /// Stations are given by their place on the belt.
    static std::string Name(int station) { return Belt().MachinesData.at(station).GeneratorName; }
    static ConveyorBeltMachine& Machine(int station) { return *Belt().MachinesData.at(station).Machine; }
    static ConveyorBeltMachineSlot& Slot(int station, int slot = 0) {
        return *Ref(Machine(station).GetSlot(slot));
    }

    static void Buy(int station) { ASSERT_TRUE(Stations().UnlockGenerator(Name(station), true)); }
    /// Every station, with all its slots, automated.
    static void BuyEverything();
    static double Points();
    static int Counter(const std::string& key);
    /// The pixel of the screenshot at which that point of the world shows.
    static Vec2 OnScreen(Vec2 world);

private:
    void EnterFair();

    std::optional<Drive::Driver> game_;
    bool inFair_ = false;
};
