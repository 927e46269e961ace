/*
 * Follows tasks from configuration through progress, completion and reward to replacement,
 * including a restart halfway. Chores supplies tasks in a fixed order, Broom reports progress on
 * sweep tasks, and the analytics events serve as the log that the tests compare.
 */
#include "engine/core/types.h"
#include "sdk/economy/transactions/transaction_result_model.h"
#include "sdk/foundation/tasks/task_listener.h"
#include "tests/support/sdk_test.h"

using namespace TalwickSdk;
using testing::ElementsAre;

namespace {

class SweepTask : public ITaskModel {};
class DustTask : public ITaskModel {};

/// Hands out the configured tasks in order, also across restarts.
class InOrder : public ITaskProgressionService {
public:
    TaskList GetNewTasks(int amount) override {
        const TaskList& all = TasksManager::Instance()->TasksModel().Tasks;
        PlayerManager& player = *PlayerManager::Instance();
        TaskList tasks;
        // The position is a player counter, so it survives a restart and no task is handed out
        // twice. Fewer tasks than asked for come back once the list runs out. Cloning keeps
        // progress out of the configured tasks.
        for (; amount > 0 && player.GetCounter("next", "MainGame") < std::ssize(all); --amount) {
            tasks.push_back(all[player.GetCounter("next", "MainGame")]->Clone());
            player.SetCounter("next", 1, "MainGame", true);
        }
        return tasks;
    }
};

class Chores : public TasksManager {
    void InitializeProgressionService() override { progressionService_ = std::make_unique<InOrder>(); }
};

class Broom : public ITaskListener<SweepTask> {
public:
    void Sweep() {
        // Tasks() covers the sweep type alone, so the dust task never advances.
        for (const auto& task : Tasks()) tasksManager_->UpdateProgress(task, 1);
    }
};

class TasksTest : public SdkTest {
protected:
    TasksTest() {
        // Must precede StartSdk, because the configuration names these types in $type.
        Types::RegisterRecords<SweepTask, DustTask>("", "Tests");
        StartSdk(R"({"tasks": {"SimultaneousTasks": 2, "Tasks": [
          {"$type": "SweepTask", "TaskId": 1, "Objective": 2,
           "Reward": {"$type": "CurrencyTransaction", "CurrencyKey": "hard", "Amount": 5}},
          {"$type": "DustTask", "TaskId": 2, "Objective": 1},
          {"$type": "SweepTask", "TaskId": 3, "Objective": 9}]}})");
    }

    std::vector<std::string> Actions() {
        std::vector<std::string> actions;
        for (const auto& data : Analytics().Named("TaskAction")) {
            actions.push_back(data.at("result").ToText() + data.at("taskId").ToText());
        }
        return actions;
    }
};

TEST_F(TasksTest, ATaskIsKeptAcrossRunsCompletedOnceCollectedAndReplaced) {
    Load<Chores>();
    Make<Broom>().Sweep();
    EXPECT_THAT(Actions(), ElementsAre("STARTED1", "STARTED2"));

    RestartSdk();
    Chores& chores = Load<Chores>();
    Broom& broom = Make<Broom>();
    const auto first = chores.ActiveTasks().at(0);
    EXPECT_FALSE(chores.CollectCompletedTaskReward(first));
    // One sweep before the restart and one now reach the objective of 2. The next sweep must not
    // complete the task again.
    broom.Sweep();
    broom.Sweep();
    EXPECT_TRUE(chores.CollectCompletedTaskReward(first));
    EXPECT_EQ(Player().GetCurrencyBalance("hard", "MainGame"), 5);
    chores.RemoveCompletedTaskFromActive(first);
    chores.CheckIfCanAddMoreTasks();
    // Task 3 has moved up behind the dust task, so index 1 now holds it with an amount of 1.
    broom.Sweep();
    EXPECT_THAT(Actions(), ElementsAre("COMPLETED1", "COLLECTED1", "STARTED3"));
    EXPECT_EQ(chores.ActiveTasks().at(0)->Amount, 0);
    EXPECT_EQ(chores.ActiveTasks().at(1)->Amount, 1);

    GameModeManager::ChangeToMainGame("");
    broom.Sweep();
    EXPECT_EQ(chores.ActiveTasks().at(1)->Amount, 1);
}

TEST_F(TasksTest, AnUnreadableListIsRefilled) {
    // An unknown type makes the stored list unreadable; two new tasks take its place.
    Player().SetPlayerData("active_tasks", {R"([{"$type": "MopTask"}])", false}, "MainGame");
    EXPECT_EQ(Load<Chores>().ActiveTasks().size(), 2U);
    ExpectError("MopTask");
}

}  // namespace
