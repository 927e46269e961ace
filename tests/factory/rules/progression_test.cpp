/*
 * Plays the task list of a level to its end, advances, and checks what the next level and the next
 * run find. Most tests go through CollectOneTask, which takes a task from progress to reward to
 * removal, and then through AdvanceNextProgressionLevel and ResetFloor. The advance and the reset
 * are separate steps, and several tests put a kill or late task updates between them. Saved state
 * is checked by starting again on the same files, at times after counters or texts have been
 * changed by hand.
 */
#include "game/factory/interface/tutorial_ui_content_manager.h"
#include "game/factory/player/current_mode.h"
#include "game/factory/progression/pralo_tasks_manager.h"
#include "game/factory/progression/pralo_tutorials_manager.h"
#include "game/meta/renovation/meta_tasks_manager.h"
#include "rules_fixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ProgressionTest : public RulesTest {
protected:
    static PraloTasksManager& Tasks() { return *PraloTasksManager::Instance(); }

    // Keeps the order of the active list, so that ElementsAre checks the sequence of the tasks as
    // well as their ids.
    static std::vector<int> ActiveIds() {
        std::vector<int> ids;
        for (const auto& task : Tasks().ActiveTasks()) ids.push_back(task->TaskId);
        return ids;
    }

    /// As the task bar does it. True when a milestone was paid.
    static bool CollectOneTask() {
        // Copied out of the list, because the removal below changes that list while the task is
        // still in use. at(0) throws if no task is active.
        const auto task = Tasks().ActiveTasks().at(0);
        // Progress by the whole objective completes the task in one step, whatever its kind.
        Tasks().UpdateProgress(task, task->Objective);
        Tasks().CollectCompletedTaskReward(task);
        // The milestone is tried after the reward and before the task leaves the active list. The
        // refill comes last, when a place is free.
        const bool milestone = Progression().TryApplyMilestoneReward("TaskReward").has_value();
        Tasks().RemoveCompletedTaskFromActive(task);
        Tasks().CheckIfCanAddMoreTasks();
        return milestone;
    }

    // Leaves a station and 500 points behind on purpose: without them the zeros in
    // ExpectCleanSecondLevel would prove nothing about the reset.
    void PlayFirstLevel() {
        StartAtLevel(0);
        Stations().UnlockGenerator("base", true);
        Earn(500);
        while (!Progression().IsLevelComplete()) CollectOneTask();
    }

    void ResetFloor() {
        Progression().DoSoftReset();
        Wait(0.5);
    }

    // Holds straight after the reset and after another start. The counter of 1 shows that the
    // reset ran exactly once, so a restart that repeated it would fail here.
    static void ExpectCleanSecondLevel() {
        EXPECT_EQ(Progression().GetCurrentProgressionLevelNumber(), 1);
        EXPECT_EQ(Points(), 0);
        EXPECT_EQ(Stations().GetGeneratorAmount("base"), 0);
        EXPECT_EQ(Stations().GetMachineUnlockedSlots("base"), 0);
        EXPECT_THAT(ActiveIds(), ElementsAre(4));
        EXPECT_TRUE(TutorialsManager::Instance()->IsCompleted("First"));
        EXPECT_EQ(CurrentMode::GetCounter("SoftResetAmount"), 1);
    }
};

TEST_F(ProgressionTest, TasksComeInOrderAndPayTheirMilestones) {
    StartAtLevel(0);
    EXPECT_THAT(ActiveIds(), ElementsAre(1, 2));
    EXPECT_FALSE(CollectOneTask());
    EXPECT_TRUE(Tasks().IsTaskCompleted(1));
    EXPECT_FALSE(Tasks().IsTaskCompleted(3));

    StartAgain();
    // Task 1 stays collected over the restart, and task 3 has moved up into its place beside task
    // 2.
    EXPECT_THAT(ActiveIds(), ElementsAre(2, 3));
    // The second task of the level pays the milestone, the first and third do not. Task 3 is still
    // open after it, so the level is not complete yet.
    EXPECT_TRUE(CollectOneTask());
    EXPECT_FALSE(Progression().IsLevelComplete());
    EXPECT_FALSE(CollectOneTask());
    EXPECT_TRUE(Progression().IsLevelComplete());
    EXPECT_THAT(ActiveIds(), IsEmpty());
    EXPECT_EQ(Player().GetCurrencyBalance("hard", "MainGame"), 5);
}

TEST_F(ProgressionTest, AnAdvanceLeadsToACleanLevel) {
    PlayFirstLevel();
    Progression().AdvanceNextProgressionLevel();
    Frames(2);
    ResetFloor();
    ExpectCleanSecondLevel();
    EXPECT_EQ(Progression().GetTotalTasksCompleted(), 3);

    // Kill cuts the old run off from the saves, so the second check sees just what had been stored
    // by then.
    Kill();
    StartAgain();
    ExpectCleanSecondLevel();
}

// The kill falls between the advance and DoSoftReset. The next start has to do the reset itself,
// and the hour away must pay nothing, since the stations that would have earned belong to the old
// level.
TEST_F(ProgressionTest, AnAdvanceSurvivesAKillBeforeItsReset) {
    PlayFirstLevel();
    Progression().AdvanceNextProgressionLevel();
    Kill();
    StartAgain(3600);
    ExpectCleanSecondLevel();

    // A reset that was still marked as due would wipe these 9 points at the next start.
    Earn(9);
    StartAgain();
    EXPECT_EQ(Points(), 9) << "the reset is made up for only once";
}

TEST_F(ProgressionTest, TheOldTasksAreNotWrittenBackAfterAnAdvance) {
    StartAtLevel(0);
    CollectOneTask();
    Progression().AdvanceNextProgressionLevel();
    // After the advance the old level's tasks are still in the list. Progress, removal and refill
    // on them must not save them again, or the reset would bring them back in place of task 4.
    Tasks().UpdateProgress(Tasks().ActiveTasks().at(0), 1);
    Tasks().RemoveCompletedTaskFromActive(Tasks().ActiveTasks().at(0));
    Tasks().CheckIfCanAddMoreTasks();
    ResetFloor();
    EXPECT_THAT(ActiveIds(), ElementsAre(4));
}

TEST_F(ProgressionTest, TheLastLevelIsReplayedWithItsTasks) {
    StartAtLevel(3);
    CollectOneTask();
    Progression().AdvanceNextProgressionLevel();
    // Level 3 is the last in this balance, so the advance sets a flag where it would otherwise
    // raise the number. The reset then clears the count of completed tasks and offers task 5
    // again.
    EXPECT_EQ(Progression().GetCurrentProgressionLevelNumber(), 3);
    EXPECT_TRUE(CurrentMode::GetFlag("REACHED_MAX_LEVEL"));
    ResetFloor();
    EXPECT_EQ(Progression().GetTasksCompletedInThisLevel(), 0);
    EXPECT_THAT(ActiveIds(), ElementsAre(5));
}

TEST_F(ProgressionTest, ALevelBeyondTheTableBecomesItsLastWithFreshTasks) {
    StartAtLevel(0);
    // Stands for a save made with a longer table. Level 9 is brought down to 3, and the task list
    // starts from that level's own task, not from the stored id 77.
    CurrentMode::SetCounter("CurrentProgressionLevel", 9);
    CurrentMode::SetCounter("LastTaskId", 77);
    StartAgain();
    EXPECT_EQ(Progression().GetCurrentProgressionLevelNumber(), 3);
    EXPECT_THAT(ActiveIds(), ElementsAre(5));
}

TEST_F(ProgressionTest, TheRenovationHoldsTheLevelBack) {
    StartAtLevel(3);
    CollectOneTask();
    // The level's one task is collected, yet the level stays open as long as renovation tasks
    // remain.
    EXPECT_FALSE(Progression().IsLevelComplete());
    EXPECT_EQ(Analytics().Named("GAME_RENOVATION_STARTED").size(), 2);

    // Written straight into the save, so that the next start has to work out the active tasks from
    // the list of completed ones. With 10 done, 11 is next, and a balance of 8 does not pay for
    // it.
    CurrentMode::SetText("MetaCompletedTasks", "[10]");
    Player().ChangeCurrency("renovation", 8, "MainGame");
    StartAgain();
    const auto renovation = MetaTasksManager::Instance();
    EXPECT_THAT(renovation->GetActiveTasks(), ElementsAre(renovation->GetTask(11)));
    EXPECT_FALSE(renovation->CanCompleteAnyActiveTask());
    // Task 7 counts as completed although the stored list names only 10. Task 12, still to come,
    // and 30 do not.
    for (const auto& [id, completed] : {std::pair{7, true}, {10, true}, {12, false}, {30, false}}) {
        EXPECT_EQ(renovation->IsTaskCompleted(id), completed) << id;
    }
    // The two events from before the restart are gone from the record, and taking up a renovation
    // again does not announce a new start.
    EXPECT_THAT(Analytics().Named("GAME_RENOVATION_STARTED"), IsEmpty());

    CurrentMode::SetText("MetaCompletedTasks", "[10,11,12]");
    StartAgain();
    EXPECT_TRUE(Progression().IsLevelComplete());
}

TEST_F(ProgressionTest, ATutorialLocksContentAndTasksUntilItIsDone) {
    StartAtLevel(0);
    const auto task = Tasks().ActiveTasks().at(0);
    // Set by hand, so that progress depends on a tutorial that has not been done yet.
    Tasks().TutorialUnlocksProgress = "First";
    Tasks().UpdateProgress(task, 1);
    EXPECT_THAT(TutorialUIContentManager::Instance()->DisabledContentKeys, ElementsAre("Back", "Shop"));

    // That leaves no next tutorial.
    Progression().CompleteLevelTutorials(0);
    Tasks().UpdateProgress(task, 1);
    EXPECT_THAT(TutorialUIContentManager::Instance()->DisabledContentKeys, IsEmpty());
    // Two updates of 1 were sent and one counted: the first met the lock and was dropped, not kept
    // for later.
    EXPECT_EQ(task->Amount, 1);
}

}  // namespace
