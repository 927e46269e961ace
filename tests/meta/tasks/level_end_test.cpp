/*
 * Plays the end of a level from a met quota through the prestige dialog and the reveal to the next
 * floor, and checks what is paid, wiped and kept. ReachTheConfirm builds up a floor worth losing
 * and notes the balances; ExpectCleanThirdLevelWithOneBundle measures against those notes, so it
 * needs that call first. The parameterized test takes the same road, stops at a given moment,
 * kills the game and expects the same outcome. Two further tests cover the progression bar and the
 * end of the last level.
 */
#include "engine/core/names.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "game/factory/helpers/mapped_config.h"
#include "game/meta/prestige/prestige_dialog.h"
#include "game/meta/prestige/progression_bar_dialog.h"
#include "game/meta/renovation/meta_tasks_manager.h"
#include "sdk/economy/idle/resource_manager.h"
#include "tasks_fixture.h"
#include "tools/drive/autoplay/autoplay.h"
#include "tools/drive/autoplay/habits.h"

namespace {

class LevelEndTest : public TasksTest {
protected:
    // Fills the quota without playing any task. The counter's key holds the number of the current
    // level, so this must come after SkipTo.
    static void MeetQuota() {
        const ProgressionModel& level = *Progression().GetCurrentProgressionModel();
        CurrentMode::SetCounter(fmt::format("TasksCompleted_{}", level.LevelNumber),
                                level.MinAmountTasksNeeded);
        CurrentMode::SetCounter(ProgressionKeys::LastTaskId, ProgressionKeys::AllTasksHandedOut);
        // The counters were written directly, so the event is raised by hand, and last: whoever
        // listens then finds both values in place.
        ProgressionManager::OnTaskCompletedValueChange.Raise();
    }

    /// The second level, played a little and with its prestige dialog open.
    void ReachTheConfirm() {
        SkipTo(2);
        Stations().UnlockGenerator("generator_1AB", true);
        Stations().UpgradeGenerator("generator_1AB", 5, true);
        ResourceManager::Instance()->ModifyResource("points", 1e6, true);
        // Shows that the text is there to begin with; otherwise its absence on the next floor
        // would prove nothing.
        EXPECT_TRUE(Drive::SeesText("1M"));
        EXPECT_FALSE(Drive::CanTap("AdvanceLevel"));
        MeetQuota();
        game_.Wait(0.1);
        EXPECT_TRUE(Drive::SeesText("Finish level"));
        game_.Tap("AdvanceLevel");
        game_.Wait(0.5);
        // Noted with the dialog open but before the confirm, so that the later differences hold
        // just what the confirm and the reveal give.
        cardsBefore_ = Cards();
        heartsBefore_ = Balance("upgrade");
    }

    void ExpectCleanThirdLevelWithOneBundle() const {
        // Level numbers count from 0 while SkipTo counts from 1: the test began at SkipTo(2),
        // which is number 1, and the third level is number 2.
        EXPECT_EQ(Progression().GetCurrentProgressionLevelNumber(), 2);
        // A bundle is 3 cards and 20 hearts; one granted twice would show here as 6 and 40.
        EXPECT_EQ(Cards() - cardsBefore_, 3);
        EXPECT_EQ(Balance("upgrade") - heartsBefore_, 20);
        // Not exactly 0, because the base station of the third level runs by itself and may have
        // sold something already. The million of the old floor is far above the limit.
        EXPECT_LT(ResourceManager::Instance()->GetResourceAmount("points"), 100);
        EXPECT_FALSE(Drive::SeesText("1M")) << "the top bar shows the old floor's points";
        EXPECT_EQ(Stations().GetGeneratorAmount("generator_1AB"), 0);
        EXPECT_EQ(Stations().GetGeneratorAmount("generator_0AC"), 1);
        EXPECT_EQ(Progression().GetTasksCompletedInThisLevel(), 0);
        const TasksModel& catalogue = TasksManager::Instance()->TasksModel();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Task(i).TaskId, Progression().GetCurrentProgressionModel()->TaskIds.at(i));
            // As the task begins on a new floor: nothing of the old one counts.
            const auto row = std::ranges::find(catalogue.Tasks, Task(i).TaskId, &ITaskModel::TaskId);
            ASSERT_NE(row, catalogue.Tasks.end());
            // A copy, since starting the task changes it and the row belongs to the shared
            // catalogue. Its amount need not be 0: a station task begins with what the player
            // already has.
            const auto fresh = (*row)->Clone();
            fresh->InitializeTaskModel();
            EXPECT_EQ(Task(i).Amount, fresh->Amount) << Task(i).TaskId;
            EXPECT_FALSE(Task(i).IsComplete());
        }
    }

private:
    static int Cards() {
        return PlayerManager::Instance()->GetItemBalance("pibble_2", GameModeManager::CurrentGameMode());
    }

    int cardsBefore_ = 0;
    int heartsBefore_ = 0;
};

TEST_F(LevelEndTest, ASecondConfirmGrantsNothingAndSkipsNoLevel) {
    ReachTheConfirm();
    EXPECT_TRUE(Drive::SeesText("Hearts x20"));
    EXPECT_TRUE(Drive::SeesText("Plinka card x3")) << "the dialog promises what the reveal gives";
    EXPECT_EQ(Drive::FindNamed("PrestigeDialog/Caption").size(), 3);
    auto* dialog = Drive::FindVisible<PrestigeDialog>("PrestigeDialog");
    // Called directly and twice with no frame in between, so the second call comes before the
    // dialog has had time to close.
    dialog->AdvanceNextLevel();
    dialog->AdvanceNextLevel();

    game_.Wait(5);
    // One from unlocking and five upgrades make 6.
    EXPECT_EQ(Stations().GetGeneratorAmount("generator_1AB"), 6) << "the floor stays until the reveal closes";
    CloseReveal();
    Drive::WaitForFloor(game_);
    ExpectCleanThirdLevelWithOneBundle();
}

TEST_F(LevelEndTest, TheBarHasASegmentForEachTaskWhicheverTabTheLevelOpensOn) {
    for (const int level : {2, 4}) {
        SkipTo(level);
        const auto& segments = Scenes::FindFirst<ProgressionBarDialog>()->Segments;
        // Counts the active segments and not the size of the list, which may hold more than a
        // level uses.
        EXPECT_EQ(std::ranges::count_if(segments, [](const auto& segment) { return segment->ActiveSelf(); }),
                  Progression().GetCurrentProgressionModel()->MinAmountTasksNeeded);
    }
}

TEST_F(LevelEndTest, TheLastLevelEndsTheGameAndIsNotReplayed) {
    const int last = Progression().GetLastLevel();
    // GetLastLevel counts from 0 and SkipTo from 1, hence the added one.
    SkipTo(last + 1);
    MeetQuota();
    const std::vector<int> renovation =
        LoadConfigOrEmpty<std::vector<MetaLevelModel>>("MetaLevels").back().Tasks;
    // With the quota met, the renovation tasks of the last entry are all that can still hold the
    // level open.
    EXPECT_EQ(Progression().IsLevelComplete(), renovation.empty()) << "the renovation is not done";
    // Stores the whole list as done in the main game's data; the restart below then makes the game
    // read it from there.
    PlayerManager::Instance()->SetPlayerData(MetaTasksManager::CompletedTasksKey,
                                             {JsonHelper::SerializeObject(renovation), false},
                                             GameModeConstants::MAIN_GAME);
    Restart();
    Drive::LeaveHouse(game_);
    game_.Wait(0.1);
    // What is done is not offered again: the button only says so, and shows the end once more.
    for (int look = 0; look < 2; ++look) {
        EXPECT_TRUE(Drive::SeesText("All levels done!"));
        EXPECT_FALSE(Drive::SeesText("Finish level"));
        game_.Tap("AdvanceLevel");
        game_.Wait(0.5);
        game_.Tap("EndGameDialog/KeepBaking");
        game_.Wait(0.5);
        EXPECT_TRUE(Drive::CanTap("AdvanceLevel"));
    }
    EXPECT_EQ(Progression().GetCurrentProgressionLevelNumber(), last);
}

/// Between the confirm and the new floor, something different is under way at each of these.
enum class Moment {
    // The order carries meaning: PlayUntil compares with >=, so a moment must stand after each one
    // that is passed on the way to it.
    Confirmed,
    RevealShowing,
    RevealClosed,
    LevelWonShowing,
    FloorWiped,
    NewSceneLoading,
    NewFloor
};

class KilledAdvanceTest : public LevelEndTest, public testing::WithParamInterface<Moment> {
protected:
    // Goes frame by frame to stop on the first frame where the condition holds, as a longer wait
    // could run past a short-lived state. A condition that already holds costs no frame, and one
    // that never does fails after 1200.
    void StepUntil(const std::function<bool()>& done) {
        for (int frame = 0; !done(); ++frame) {
            ASSERT_LT(frame, 1200);
            game_.Wait(Runtime::FrameSeconds);
        }
    }

    // The steps add up: RevealClosed confirms, waits 2 s, closes the reveal and stops there.
    // Confirmed plays no frame at all after the confirm.
    void PlayUntil(Moment moment) {
        // Taken before the confirm, because later Instance() may give the manager of the new
        // scene. This handle turning empty is the sign that the old scene is gone.
        const auto oldScene = ProgressionManager::Instance();
        Drive::FindVisible<PrestigeDialog>("PrestigeDialog")->AdvanceNextLevel();
        if (moment >= Moment::RevealShowing) game_.Wait(2);
        if (moment >= Moment::RevealClosed) CloseReveal();
        if (moment >= Moment::LevelWonShowing) game_.Wait(0.3);
        // The handle is tested first, as the old manager may disappear in the same frame as the
        // reset and must not be asked then.
        if (moment >= Moment::FloorWiped) StepUntil([&] { return !oldScene || !oldScene->IsSoftResetDue(); });
        if (moment >= Moment::NewSceneLoading) StepUntil([&] { return !oldScene; });
        if (moment >= Moment::NewFloor) Drive::WaitForFloor(game_);
    }
};

TEST_P(KilledAdvanceTest, ComesBackOnACleanLevel) {
    ReachTheConfirm();
    PlayUntil(GetParam());
    game_.Kill();
    Restart();
    // The expectation is the same for each moment: even a kill straight after the confirm must
    // neither lose the bundle nor pay it twice.
    ExpectCleanThirdLevelWithOneBundle();
}

// A moment added to the enum is not tested until it is listed here too.
INSTANTIATE_TEST_SUITE_P(AtEachMoment, KilledAdvanceTest,
                         testing::Values(Moment::Confirmed, Moment::RevealShowing, Moment::RevealClosed,
                                         Moment::LevelWonShowing, Moment::FloorWiped, Moment::NewSceneLoading,
                                         Moment::NewFloor),
                         [](const auto& test) { return std::string(EnumName(test.param)); });

}  // namespace
