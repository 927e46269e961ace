/*
 * Checks how much generators produce for the time that passes, whether it comes as frames, as a
 * time warp or as an absence. The tests start the game, own a generator and compare the balance
 * with a count of whole cycles. A mill runs by itself and makes 5 points every two seconds, while
 * an oven has to be started for each cycle.
 */
#include "economy_test.h"

namespace {

using GeneratorsStates::StatesCollection;
using GeneratorsStates::StatesGeneration;
using ProductionTest = EconomyTest;

TEST_F(ProductionTest, AnAutomaticGeneratorCarriesTheRestOfItsTime) {
    Start();
    Own("Mill", 1);
    // 7 s hold three cycles, worth 15, and leave one second over. That second and the 1.1 s below
    // complete the fourth cycle.
    Production().ApplyTimewarp(7, false);
    EXPECT_EQ(Points(), 1015);
    EXPECT_EQ(Entry("Mill").ProductionTime, 1);
    EXPECT_EQ(Production().GetGenerationPerSecond(), 2.5);

    Wait(1.1);
    EXPECT_EQ(Points(), 1020);
}

TEST_F(ProductionTest, VeryShortCyclesWaitForTheThreshold) {
    Start();
    Own("Mill", 1);
    Modifiers().ApplyGameplayModifier(Modifier<AllGeneratorTimeMultiplier>(20));
    // At twenty times the speed a cycle lasts 0.1 s, yet 0.15 s yield nothing. The time is kept:
    // 0.06 s more make 0.21 s, or two cycles of 5.
    EXPECT_TRUE(Production().CalculateProduction(0.15F).empty());
    EXPECT_EQ(Production().CalculateProduction(0.06F).at("points"), 10);
}

TEST_F(ProductionTest, AManualGeneratorMakesOneCycleHoweverLongItIsLeft) {
    Start();
    Own("Oven", 1);
    Production().ApplyTimewarp(3600, false);
    EXPECT_EQ(Entry("Oven").Generated, 0) << "not started yet";

    Generators().Generate("Oven");
    Production().ApplyTimewarp(3600, false);
    EXPECT_EQ(Entry("Oven").GenerationState, StatesGeneration::IDLE);
    EXPECT_EQ(Entry("Oven").CollectingState, StatesCollection::WAITING_COLLECTION);
    EXPECT_EQ(Points(), 1000);
    Generators().Collect("Oven");
    Frames();
    EXPECT_EQ(Points(), 1600);
    EXPECT_EQ(Entry("Oven").ProductionTime, 0);

    Generators().AutomateCollection("Oven");
    Frames();
    Generators().Generate("Oven");
    Production().ApplyTimewarp(3600, false);
    EXPECT_EQ(Points(), 2200);
    EXPECT_EQ(Entry("Oven").ProductionTime, 0);
}

TEST_F(ProductionTest, OutputPilesUpUntilItIsCollected) {
    Start();
    Own("Hive", 1);
    Production().ApplyTimewarp(25, false);
    Production().ApplyTimewarp(25, false);
    EXPECT_EQ(Points(), 1000);
    Generators().Collect("Hive");
    Frames();
    EXPECT_EQ(Points(), 1035);
}

TEST_F(ProductionTest, StoppedTimeIsNotCaughtUp) {
    Start();
    Own("Mill", 1);
    Production().StopResourceGeneration = true;
    Wait(10);
    Production().StopResourceGeneration = false;
    // One second is half a cycle. Had the ten stopped seconds counted, five cycles would have been
    // paid.
    Wait(1);
    EXPECT_EQ(Points(), 1000);
}

TEST_F(ProductionTest, AnAbsenceMustExceedTheMinimum) {
    Start();
    Own("Mill", 1);
    Reopen(60);
    EXPECT_EQ(offlineSeconds, 60);
    EXPECT_EQ(Points(), 1000);
    // 61 s pay 30 cycles, or 150; the 60 s of the first absence are not made good.
    Reopen(61);
    EXPECT_EQ(Points(), 1150);
}

TEST_F(ProductionTest, AYearAwayTakesNoMoreWorkThanAMinute) {
    int deliveries = 0;
    ResourceGenerationManager::OnGeneratorCollected.Subscribe(this, [&] { ++deliveries; });
    Start();
    Own("Mill", 1);

    for (const int away : {62, 365 * Day}) {
        deliveries = 0;
        Reopen(away);
        EXPECT_EQ(offlineReport.at("points"), std::floor(away / 2.0) * 5);
        // The work is one step for each generator, however long the absence was.
        EXPECT_EQ(Production().OfflineSteps, Generators().GetGenerators().size());
        EXPECT_EQ(deliveries, 1);
    }
}

}  // namespace
