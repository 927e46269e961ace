/*
 * Follows single machine slots through their cycle: a pralo is pulled in, waits or is worked on,
 * and is pushed out. The fixture opens level 0 with both stations bought and records the oven's
 * events in order, so a test can feed the oven to a chosen animation, interfere there and compare
 * the whole list of events. That list shows steps that are missing, repeated or out of order.
 */
#include "engine/animation/skeleton_animation.h"
#include "floor_test.h"
#include "game/factory/camera/scene_raycaster.h"
#include "sdk/presentation/tutorials/tutorials_events.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MachineTest : public FloorTest {
protected:
    /// Level 0, whose two stations are both manual, with what the oven reports written down.
    MachineTest() {
        // The events are subscribed after the purchases, so a test starts with an empty record.
        Open(0);
        Buy(0);
        Buy(1);
        Hear(PraloGeneratorManager::OnGenerationStarted, "started");
        Hear(ConveyorBeltMachineSlot::OnProductPulled, "pulled");
        Hear(ConveyorBeltMachineSlot::OnSlotReadyForManualGeneration, "ready");
        Hear(ConveyorBeltMachineSlot::OnProductPushed, "pushed");
        Hear(ConveyorBeltMachineSlot::OnSlotForceClear, "cleared");
    }

    template <class... Args>
    void Hear(Event<std::string, Args...>& event, const char* word) {
        // The oven's name is copied at this point, so the handler keeps listening for level 0's
        // oven. Arguments after the station's name are ignored, which lets one method serve events
        // of different shapes.
        event.Subscribe(this, [this, word, oven = Name(1)](const std::string& station, const Args&...) {
            if (station == oven) Heard.emplace_back(word);
        });
    }
    static std::string Animation(int station) { return Slot(station).SlotSkeletonAnimation->AnimationName(); }
    void FeedOvenUntil(const std::string& animation) {
        // Makes a pralo at the base station and stops at the moment the oven's slot shows the
        // given animation.
        Slot(0).TryGenerate();
        ASSERT_TRUE(Until([&] { return Animation(1) == animation; }));
    }

    std::vector<std::string> Heard;
};

TEST_F(MachineTest, AManualSlotWaitsClosedUntilItIsStarted) {
    FeedOvenUntil("3_closed_(manualOnly)");
    // Nothing may start by itself, however long it waits: the record ends with "ready" until the
    // slot is started by hand.
    Game().Wait(10);
    EXPECT_THAT(Heard, ElementsAre("pulled", "ready"));
    Slot(1).TryGenerate();
    Game().Wait(10);
    EXPECT_THAT(Heard, ElementsAre("pulled", "ready", "started", "pushed"));
    EXPECT_EQ(Animation(1), "1_open_idle");
}

TEST_F(MachineTest, ASlotTakesOnlyUnsoldProductsOfTheStationBefore) {
    Open(2);
    for (int station = 0; station < 3; ++station) Buy(station);
    const auto product = std::make_shared<ConveyorBelt::Product>();
    product->ShowAs("PraloDough", {});
    // A base slot takes nothing from the belt, and slot 2 refuses this pralo until its origin is
    // station 1. Being sold, or the slot being occupied, is then enough to refuse it.
    EXPECT_FALSE(Slot(0).Pull(product));
    EXPECT_FALSE(Slot(2).Pull(product));
    product->MachineOriginId = 1;
    product->CashedIn = true;
    EXPECT_FALSE(Slot(2).Pull(product));
    product->CashedIn = false;
    EXPECT_TRUE(Slot(2).Pull(product));
    EXPECT_FALSE(Slot(2).Pull(product));
}

TEST_F(MachineTest, AutomationStartsAHeldProductOnceWhereverItIs) {
    FeedOvenUntil("2_pralo_in");
    // Automated while the pralo is still moving in, the oven starts at once, before "pulled", and
    // never reports "ready". The exchange empties the record for the second half.
    Stations().AutomateGeneration(Name(1));
    Game().Wait(10);
    EXPECT_THAT(std::exchange(Heard, {}), ElementsAre("started", "pulled", "pushed"));

    Stations().DeautomateGeneration(Name(1));
    FeedOvenUntil("3_closed_(manualOnly)");
    EXPECT_EQ(Slot(1).SlotSkeletonAnimation->SkinName(), "manual");
    // Here the pralo already waits in the closed oven, and the skin has to change immediately.
    Stations().AutomateGeneration(Name(1));
    EXPECT_EQ(Slot(1).SlotSkeletonAnimation->SkinName(), "automated");
    ASSERT_TRUE(Until([] { return Animation(1) == "5_pralo_out"; }));
    // Switching automation off and on while the finished pralo moves out must not start it a
    // second time, so "started" appears once.
    Stations().DeautomateGeneration(Name(1));
    Stations().AutomateGeneration(Name(1));
    Game().Wait(10);
    EXPECT_THAT(Heard, ElementsAre("pulled", "ready", "started", "pushed"));
}

TEST_F(MachineTest, AForcedClearEndsAMoveAndLetsGoOfTheProduct) {
    for (const std::string move : {"2_pralo_in", "5_pralo_out"}) {
        SCOPED_TRACE(move);
        Stations().AutomateGeneration(Name(1));
        FeedOvenUntil(move);
        // The reference is kept because the slot lets go of its product in Clear, while the test
        // still has to recognise the object afterwards.
        const Ref<GameObject> object = Slot(1).HeldProduct()->SceneObject;
        Heard.clear();
        Slot(1).Clear();

        // The next user of that object must not be pulled to the slot.
        ConveyorBelt::Product next;
        // Asks for objects of that name until the one just released comes round again, now placed
        // at (9, 9) for another pralo. A move that was not ended would drag it away during the
        // wait below.
        do next.ShowAs(object->Name, {9, 9});
        while (next.SceneObject.Get() != object.Get());
        Game().Wait(10);
        EXPECT_EQ(object->GetTransform().Position(), Vec2(9, 9));
        // No "pushed" may follow, as the interrupted cycle is over.
        EXPECT_THAT(Heard, ElementsAre("cleared"));
        EXPECT_FALSE(Slot(1).HasProduct());
    }
}

TEST_F(MachineTest, AnAutomatedBaseStationGoesOnAfterAForcedClear) {
    Stations().AutomateGeneration(Name(0));
    Game().Wait(1);
    Belt().ClearActiveBelt(true);
    // The clear sets the running cycle back to 0, and automation then has to begin a new one
    // without help.
    EXPECT_EQ(Stations().GetGeneratorProductionTime(Name(0), 0), 0);
    EXPECT_TRUE(Until([] { return !Belt().Products().empty(); }));
}

TEST_F(MachineTest, AForcedPullNeedsNoProduct) {
    Stations().AutomateGeneration(Name(1));
    Slot(1).ForcePullProduct();
    EXPECT_TRUE(Until([] { return Points() > 0; }));
    // The cycle runs in its usual order and ends in a sale although no pralo was ever brought to
    // the oven.
    EXPECT_THAT(Heard, ElementsAre("started", "pulled", "pushed"));
}

TEST_F(MachineTest, ACycleThatWasRunningAtQuitIsShownAndFinished) {
    FeedOvenUntil("3_closed_(manualOnly)");
    Slot(1).TryGenerate();
    // The running cycle has to survive the restart: the oven shows itself producing and the pralo
    // is still sold.
    Restart();
    EXPECT_EQ(Animation(1), "4_producing");
    EXPECT_TRUE(Until([] { return Points() > 0; }));
}

TEST_F(MachineTest, ATapSpeedsUpAWorkingMachineAndNoOther) {
    int boosts = 0;
    ConveyorBeltMachine::OnMachineClicked.Subscribe(this, [&] { ++boosts; });
    Game().Wait(1);
    const SkeletonAnimation& body = *Machine(0).MachineSkeleton;
    const Vec2 point = OnScreen(body.GetTransform().Position() + Vec2{0, 1});
    // Switched off so that interface lying over the machine cannot take the tap.
    SceneRaycaster::Instance()->UICheckEnabled = false;
    Game().Tap(point);
    // The machine is idle, so the tap is not counted.
    EXPECT_EQ(boosts, 0);

    Slot(0).TryGenerate();
    Game().Tap(point);
    Game().Wait(0.05);
    const float squashed = body.AnimationTime();
    Game().Tap(point);
    EXPECT_EQ(boosts, 2);
    EXPECT_EQ(body.AnimationName(), "tap");
    // The second tap lets the squash go on from where it was; a restart would have set its time
    // back.
    EXPECT_GT(body.AnimationTime(), squashed);
    // Still 2 after two taps: the boost does not multiply. It wears off within the wait below, and
    // the body returns to its usual animation.
    EXPECT_EQ(body.TimeScale, 2);
    Game().Wait(1.1);
    EXPECT_EQ(body.TimeScale, 1);
    EXPECT_EQ(body.AnimationName(), "animation");
}

TEST_F(MachineTest, TheTutorialBlocksTheBaseSlotAfterItsPush) {
    Slot(0).TryGenerate();
    // The stage begins while the base slot is at work, so the blocked look appears after its push.
    // The later stage lifts it at once.
    TutorialsEvents::StageStarted("", {.Name = "01_ProducePralo_01B_LockContent"});
    EXPECT_TRUE(Until([] { return Animation(0) == "1_open_idle_mother_blocked"; }));
    TutorialsEvents::StageStarted("", {.Name = "02_UnlockGenerator_05_TapOnSlot"});
    EXPECT_EQ(Animation(0), "1_open_idle_mother");
    EXPECT_THAT(Heard, IsEmpty());
}

}  // namespace
