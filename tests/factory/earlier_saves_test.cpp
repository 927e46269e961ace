// A save made while the balance was another: once loaded it is what a new player's save is at the same place,
// and keeps what its player had earned.
#include "game/factory/generators/pralo_generator_manager.h"
#include "game/factory/pibbles/pibbles_manager.h"
#include "game/factory/player/pralo_player_manager.h"
#include "game/factory/progression/pralo_tasks_manager.h"
#include "game/meta/tasks/earning_tasks.h"
#include "game/meta/tasks/generator_tasks.h"
#include "sdk/foundation/helpers/json_helper.h"
#include "tests/support/game_test.h"
#include "tools/drive/autoplay/autoplay.h"
#include "tools/drive/sight.h"

namespace {

// The task and the generator that the older save differs in. Both must be there after SkipTo(5):
// the task active and the mixer automated.
constexpr int MixerTask = 21;
constexpr const char* Mixer = "generator_0AE";

// Gives null when the task is not active, so a caller that is not sure must check. The projection
// works through the shared pointers, comparing the ids of the tasks they point to.
std::shared_ptr<ITaskModel> ActiveTask(int id) {
    const auto& active = PraloTasksManager::Instance()->ActiveTasks();
    const auto found = std::ranges::find(active, id, &ITaskModel::TaskId);
    return found != active.end() ? *found : nullptr;
}

/// Whether the player had done what the earlier task asked.
class EarlierMixerTest : public GameTest, public testing::WithParamInterface<bool> {
protected:
    /// As the version before Drubbelo ran the mixers left the fifth floor: its mixer waiting for taps, and
    /// the task of its place asking to automate it.
    void MakeTheSaveAnEarlierOne() {
        // Takes back the automation in the running game. The task is changed only in the stored
        // data below, so the game has to restart before it counts.
        PraloGeneratorManager::Instance()->DeautomateGeneration(Mixer);
        const std::string mode = GameModeManager::CurrentGameMode();
        const auto player = PlayerManager::Instance();
        auto tasks = JsonHelper::DesarializeObject<TaskList>(player->GetFromPlayerData("active_tasks", mode));
        ASSERT_TRUE(tasks);
        const auto present = std::ranges::find(*tasks, MixerTask, &ITaskModel::TaskId);
        ASSERT_NE(present, tasks->end());
        // The id, reward and data come from the present task, so the two differ in just what an
        // older save would have had otherwise: the kind of task, its objective and its progress.
        auto earlier = std::make_shared<AutomateGeneratorTaskModel>();
        earlier->TaskId = MixerTask;
        earlier->Objective = 1;
        // The parameter decides between 1 of 1, done but not yet claimed, and 0 of 1.
        earlier->Amount = GetParam() ? 1 : 0;
        earlier->Reward = (*present)->Reward;
        earlier->Data = (*present)->Data;
        *present = earlier;
        player->SetPlayerData("active_tasks", DataUpdateModel(JsonHelper::SerializeObject(*tasks), false),
                              mode);
    }
};

TEST_P(EarlierMixerTest, AFloorWhoseMixerWaitedForTapsComesAsANewPlayersFloor) {
    SkipTo(5);
    // Makes sure that a new player's floor has the mixer automated, as the comparison after the
    // restart rests on it.
    ASSERT_TRUE(PraloGeneratorManager::Instance()->IsAutomated(Mixer));
    // Noted before the save is changed: these are a new player's numbers, which the older save has
    // to arrive at.
    const double slotsOpened = ActiveTask(MixerTask)->Amount;
    const double slotsAsked = ActiveTask(MixerTask)->Objective;
    const int cards = PibblesManager::Instance()->GetAmountCards("drubbelo");

    MakeTheSaveAnEarlierOne();
    // Loads the changed save, which is where an older one is brought up to date.
    Restart();
    Drive::LeaveHouse(game_);

    EXPECT_TRUE(PraloGeneratorManager::Instance()->IsAutomated(Mixer));
    // Looked up again, as the task seen before belonged to the game before the restart.
    const auto task = ActiveTask(MixerTask);
    ASSERT_TRUE(task);
    EXPECT_TRUE(std::dynamic_pointer_cast<UnlockGeneratorSlotTaskModel>(task))
        << "it asks what it asked before";
    EXPECT_EQ(task->Objective, slotsAsked);
    // Progress is not carried over as a number, for 1 meant something else then. A finished task
    // comes back as finished, with the whole new objective, and an open one with the slots already
    // opened.
    EXPECT_EQ(task->Amount, GetParam() ? slotsAsked : slotsOpened)
        << "a finished task is still to be claimed";
    // Automating the mixer again must not hand out another card.
    EXPECT_EQ(PibblesManager::Instance()->GetAmountCards("drubbelo"), cards) << "he was there all along";

    game_.Tap("PraloMotherGeneratorGridItem/PibblePlace/StationButton");
    // The dialog needs some time to appear, so its title is awaited before its facts are read.
    // Looking at once could find neither note, and the check for a missing Growth would then prove
    // nothing.
    ASSERT_TRUE(
        game_.WaitUntil([] { return !Drive::FindNamed("StationDialog/Frame/Ribbon/Title").empty(); }, 5));
    EXPECT_FALSE(Drive::FindNamed("StationDialog/Frame/Body/Pibble/Facts/BaseNote").empty());
    EXPECT_TRUE(Drive::FindNamed("StationDialog/Frame/Body/Pibble/Facts/Growth").empty());
}

// Runs the test once with the old task still to do and once with it finished, and names the runs
// accordingly.
INSTANTIATE_TEST_SUITE_P(ItsTask, EarlierMixerTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Finished" : "ToDo"; });

class EarlierRewardsTest : public GameTest {};

// The hearts task notes the balance it began from in its data, which its row does not have.
TEST_F(EarlierRewardsTest, ATaskThatAsksWhatItsRowAsksKeepsItsProgress) {
    SkipTo(5);
    const std::string mode = GameModeManager::CurrentGameMode();
    const auto player = PlayerManager::Instance();
    auto tasks = JsonHelper::DesarializeObject<TaskList>(player->GetFromPlayerData("active_tasks", mode));
    ASSERT_TRUE(tasks && !tasks->empty());
    const auto& catalogue = PraloTasksManager::Instance()->TasksModel().Tasks;
    const auto hearts = std::ranges::find(catalogue, 43, &ITaskModel::TaskId);
    ASSERT_NE(hearts, catalogue.end());
    // A clone, since the entry in the catalogue is shared and the changes below would alter the
    // row that the loaded task is compared with. The cast also proves that the task is still of
    // this kind.
    const auto started = std::dynamic_pointer_cast<GetCurrencyTaskModel>((*hearts)->Clone());
    ASSERT_TRUE(started);
    started->CurrencyKey = "upgrade";
    // Something the row lacks, so a comparison of all the data would take the task for a changed
    // one and start it afresh.
    started->Data["InitialAmount"] = 5;
    started->Amount = 3;
    // Takes the place of the last active task, whichever that is; the list was checked not to be
    // empty.
    tasks->back() = started;
    player->SetPlayerData("active_tasks", DataUpdateModel(JsonHelper::SerializeObject(*tasks), false), mode);

    Restart();
    const auto task = ActiveTask(43);
    ASSERT_TRUE(task);
    // Unlike the mixer's task, this one still asks the same, so its 3 must survive as it is.
    EXPECT_EQ(task->Amount, 3);
    EXPECT_EQ(task->Data.at("InitialAmount").ToText(), "5") << "the hearts are counted from where they were";
}

// Drubbelo came with the third level's reward, and now comes with the first's.
TEST_F(EarlierRewardsTest, APibbleThatARewardLeftBehindNowHoldsJoinsOnce) {
    SkipTo(2);
    ASSERT_TRUE(PibblesManager::Instance()->IsPibbleUnlocked("drubbelo"));
    const std::string mode = GameModeManager::CurrentGameMode();
    const auto player = PlayerManager::Instance();
    // Taking away his cards and setting his level to 0 gives a save that is past the first reward
    // but does not have him.
    player->ConsumeItems(player->GetPlayerItemsByName("drubbelo", mode), mode);
    PraloPlayerManager::Instance()->SetPibbleLevel("drubbelo", 0);

    Restart();
    EXPECT_TRUE(PibblesManager::Instance()->IsPibbleUnlocked("drubbelo"));
    // One card shows that he joined by the restart alone. The second restart must find him there
    // and give nothing more, or each start of the game would add a card.
    EXPECT_EQ(PibblesManager::Instance()->GetAmountCards("drubbelo"), 1);
    Restart();
    EXPECT_EQ(PibblesManager::Instance()->GetAmountCards("drubbelo"), 1);
}

}  // namespace
