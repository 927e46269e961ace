/*
 * Checks which reminder requests get through, how many pointer hands they put up and when those
 * hands go. The fixture's Show calls ShowReminder directly, past the gate, so an id needs no entry
 * in the Reminders list; the gate itself is tested through TryShowReminder. A removal takes effect
 * later than the call, so Remove also runs the game for 0.1 s before a test counts hands.
 */
#include "engine/scene/transform.h"
#include "game/meta/tutorials/reminder_stage.h"
#include "game/meta/tutorials/reminder_targets.h"
#include "tests/support/tutorial_test.h"

namespace {

using Manager = TutorialInteractionRemindersManager;

class RemindersTest : public FirstTimeTest {
protected:
    static Manager& Reminders() { return *Manager::Instance(); }
    static std::size_t Hands() { return Drive::FindNamed(Manager::PointerName).size(); }
    static void Show(const std::string& id, float delay = 0) {
        Reminders().ShowReminder(id, delay, false, RemindersPanel::TOP);
    }

    static GameObject& Target(const std::string& id) {
        GameObject& target = GameObject::Create("Target");
        target.GetTransform().SetPosition({200, 300});
        target.Add<TutorialInteractionReminder>().ReminderId = id;
        return target;
    }

    void Remove(const std::string& id) {
        Reminders().TryRemoveReminder(id);
        game_.Wait(0.1);
    }
};

TEST_F(RemindersTest, TheGateAsksForTheNextTutorialAndItsStage) {
    PlayTo("01_ProducePralo_01_TapOnSlot");
    struct Case {
        std::string Tutorial;
        int MinStage;
        bool Shown;
    };
    // At this stage a minimum of -1 or 1 passes and 2 does not, while the tutorials before and
    // after the current one fail even with -1.
    for (const Case& c : std::vector<Case>{{"01_ProducePralo", -1, true},
                                           {"01_ProducePralo", 1, true},
                                           {"01_ProducePralo", 2, false},
                                           {"00_PlayComic", -1, false},
                                           {"02_UnlockGenerator", -1, false}}) {
        // The reminders of earlier cases are not taken down, so each case needs an id of its own,
        // such as 01_ProducePralo-1.
        const std::string id = c.Tutorial + std::to_string(c.MinStage);
        Target(id);
        Reminders().Reminders.push_back({id, {{c.Tutorial, c.MinStage}}});
        Reminders().TryShowReminder(id, 0, false, RemindersPanel::TOP);
        EXPECT_EQ(Reminders().IsRemainderActive(id), c.Shown) << id;
    }
}

// Each request gets its hands whatever else is showing, and keeps them until it is removed.
TEST_F(RemindersTest, HandsOfDifferentRemindersShowTogetherUntilRemoved) {
    PlayTo("01_ProducePralo_01_TapOnSlot");
    Reminders().Reminders = {{"first", {{"01_ProducePralo"}}}, {"second", {{"01_ProducePralo"}}}};
    // One target for first and two for second make the three hands counted below: a request puts a
    // hand on each target with its id.
    for (const char* id : {"first", "second", "second"}) Target(id);
    EXPECT_TRUE(Reminders().TryShowReminder("second", 0, false, RemindersPanel::TOP));
    EXPECT_TRUE(Reminders().TryShowReminder("first", 0, false, RemindersPanel::TOP));
    EXPECT_EQ(Hands(), 3U);
    // A target that has a hand gets no second one.
    Show("first");
    game_.Wait(0.1);
    EXPECT_EQ(Hands(), 3U);

    // Its tutorial is done: the gate lets no more through, and the hands that are up stay.
    PlayTo("02_UnlockGenerator_02_UnlockGenerator");
    EXPECT_FALSE(Reminders().TryShowReminder("first", 0, false, RemindersPanel::TOP));
    EXPECT_TRUE(Reminders().IsRemainderActive("first"));
    EXPECT_EQ(Hands(), 3U);

    // Asked for and taken back in one frame: the hand is up at once, and goes at the frame's end.
    Target("third");
    Show("third");
    Reminders().TryRemoveReminder("third");
    EXPECT_TRUE(Reminders().IsRemainderActive("third"));
    game_.Wait(0.1);
    EXPECT_FALSE(Reminders().IsRemainderActive("third"));
    Remove("first");
    EXPECT_EQ(Hands(), 2U);
}

TEST_F(RemindersTest, ARemovalTakesOneWaitingRequestOrElseOneHand) {
    Target("a");
    Target("a");
    Show("a", 1);
    Show("a", 1);
    // One waiting request goes, and with most of the 1 s delay left the other has shown nothing
    // yet.
    Remove("a");
    EXPECT_EQ(Hands(), 0U);
    game_.Wait(1.5);
    // This request has no delay, and a target holds one hand at most, so the count is 2 and not 4
    // even after the delayed request came due.
    Show("a");
    EXPECT_EQ(Hands(), 2U);

    Show("a", 1);
    Remove("a");
    EXPECT_EQ(Hands(), 2U);
    // Nothing is waiting now, so this takes one of the two hands. The wait outlasts the 1 s delay:
    // if the request dropped above still came due, the count would be back at 2.
    Remove("a");
    game_.Wait(1.5);
    EXPECT_EQ(Hands(), 1U);
}

TEST_F(RemindersTest, AHandFollowsItsTargetAndGoesWithIt) {
    const Ref<GameObject> destroyed = &Target("a");
    const Ref<GameObject> hidden = &Target("b");
    Show("a");
    Show("b");
    // The hand went up with the target at (200, 300), so finding it within 0.1 of the new place
    // shows that it follows. Index 0 is taken to be the hand of a, which was shown first.
    destroyed->GetTransform().SetPosition({100, 500});
    game_.Wait(0.1);
    EXPECT_LT(glm::distance(Drive::FindNamed(Manager::PointerName).at(0)->GetTransform().Position(),
                            Vec2(100, 500)),
              0.1F);

    destroyed->Destroy();
    hidden->SetActive(false);
    game_.Wait(0.1);
    EXPECT_EQ(Hands(), 0U);
    EXPECT_FALSE(Reminders().IsRemainderActive("a"));
}

TEST_F(RemindersTest, AStageCompletesOnlyOnceShownAndAnswered) {
    struct CountingStage : TutorialInteractionsReminderStage {
        int Completions = 0;
        void HandleStageCompletion() override { ++Completions; }
    };
    const Ref<CountingStage> stage = &GameObject::Create("Stage").Add<CountingStage>();
    stage->RemindersToShow = {{.Id = "a"}, {.Id = "b"}};
    for (const char* id : {"a", "b", "other"}) Target(id);

    // Neither removal of other counts, before the stage is shown or after, since it is not in the
    // stage's list. Removing a alone is not enough; b then brings the count from 0 to 1.
    Show("other");
    Remove("other");
    stage->StageShown();
    Show("other");
    Remove("other");
    Remove("a");
    EXPECT_EQ(stage->Completions, 0);
    Remove("b");
    EXPECT_EQ(stage->Completions, 1);
}

}  // namespace
