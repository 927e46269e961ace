/*
 * Checks how each kind of task starts, counts and is restored, and that the tasks in the game's
 * balance can be shown and done. Rows of JSON are built by Row and For, then either started on
 * their own with Started, or made the active tasks with Activate, which restarts the game. Actions
 * on the stations, currencies and sales follow, and the amounts are compared. The third level's
 * base station produces by itself, so amounts that it feeds are measured as differences. The last
 * test walks the real catalogue, level by level, instead of made-up rows.
 */
#include <set>

#include "game/factory/extensions/model_extensions.h"
#include "game/factory/generators/pralo_resource_generator_manager.h"
#include "game/factory/progression/pralo_tasks_manager.h"
#include "game/meta/tasks/earning_tasks.h"
#include "game/meta/tasks/generator_tasks.h"
#include "sdk/economy/idle/resource_manager.h"
#include "sdk/foundation/title/title_manager.h"
#include "sdk/presentation/sprites/sprite_manager.h"
#include "tasks_fixture.h"

namespace {

using testing::HasSubstr;
using testing::Not;

/// On the third level, whose base station runs by itself.
class TaskKindsTest : public TasksTest {
protected:
    // Stations of the third level. The mixer is its base station: owned once and automated from
    // the start, which the expected amounts below count on.
    static constexpr const char* Mixer = "generator_0AC";
    static constexpr const char* Oven = "generator_1AC";
    static constexpr const char* Glazer = "generator_2AC";

    TaskKindsTest() { SkipTo(3); }

    // Builds a row as JSON: the kind "SellPralo" becomes the type "SellPraloTaskModel". Doubled
    // braces are how fmt writes a single one.
    static std::string Row(const std::string& kind, double objective, const std::string& data = "{}") {
        // Shared by all calls, so each row gets an id of its own, from 1001 up, and tasks active
        // together cannot be confused.
        static int id = 1000;
        return fmt::format(R"({{"$type": "{}TaskModel", "TaskId": {}, "Objective": {}, "Data": {}}})", kind,
                           ++id, objective, data);
    }
    static std::string For(const std::string& station) {
        return fmt::format(R"({{"Type": "Specific", "Generator": "{}"}})", station);
    }
    // A negative amount spends.
    static void Earn(const char* currency, int amount) {
        PlayerManager::Instance()->ChangeCurrency(currency, amount, GameModeManager::CurrentGameMode());
    }
    // One sale worth 7 points at the station.
    static void Sell(const std::string& station) {
        PraloResourceGeneratorManager::Instance()->CashIn(*Stations().GetGeneratorByName(station), 7);
    }
};

TEST_F(TaskKindsTest, StationTasksBeginWithWhatThePlayerHas) {
    Stations().UnlockGenerator(Oven, true);
    // Unlocking gives the first and this adds four, so the oven stands at 5.
    Stations().UpgradeGenerator(Oven, 4, true);
    const auto catalogue = static_cast<double>(Stations().GetGenerators().size());
    const double ovenSlots = Stations().GetMachineUnlockedSlots(Oven);
    const std::string any = R"({"Type": "Any"})";
    struct Case {
        std::string Row;
        double Amount;
        double Objective;
    };
    // The rows ask for 9, but some kinds replace that: unlocking or automating one given station
    // becomes 1, and unlocking stations or slots of any station becomes the number of stations.
    // Upgrades keep the 9. Upgrading any station starts at 6, the oven's 5 and the mixer's 1,
    // while a row without a type starts at 0.
    for (const Case& test : std::vector<Case>{
             {Row("UnlockGenerator", 9, For(Oven)), 1, 1},
             {Row("UnlockGenerator", 9, For(Glazer)), 0, 1},
             {Row("UnlockGenerator", 9, any), 2, catalogue},
             {Row("AutomateGenerator", 9, For(Mixer)), 1, 1},
             {Row("AutomateGenerator", 9, For(Oven)), 0, 1},
             {Row("UpgradeGenerator", 9, For(Oven)), 5, 9},
             {Row("UpgradeGenerator", 9, any), 6, 9},
             {Row("UpgradeGenerator", 9), 0, 9},
             {Row("UnlockGeneratorSlot", 9, For(Oven)), ovenSlots, 9},
             {Row("UnlockGeneratorSlot", 9, any), ovenSlots + Stations().GetMachineUnlockedSlots(Mixer),
              catalogue},
         }) {
        const auto task = Started(test.Row);
        EXPECT_EQ(task->Amount, test.Amount) << test.Row;
        EXPECT_EQ(task->Objective, test.Objective) << test.Row;
    }
}

TEST_F(TaskKindsTest, RestoredStationTasksCountOnlyTheirStation) {
    Activate({Row("UpgradeGenerator", 9, For(Glazer)), Row("UnlockGenerator", 1, For(Glazer)),
              Row("AutomateGenerator", 1, For(Glazer)), Row("UnlockGeneratorSlot", 2, For(Glazer))});
    // The oven comes first: the zeros checked at the start of the second round show that all that
    // was done to it counted for nothing.
    for (const std::string station : {Oven, Glazer}) {
        for (int index = 0; index < 4; ++index) EXPECT_EQ(Task(index).Amount, 0) << index;
        Stations().UnlockGenerator(station, true);
        Stations().UpgradeGenerator(station, 3, true);
        Stations().UnlockGeneratorSlot(station);
        Stations().AutomateGeneration(station);
    }
    // One from unlocking and three upgrades, so this task is still short of its 9.
    EXPECT_EQ(Task(0).Amount, 4);
    for (int index = 1; index < 4; ++index) EXPECT_TRUE(Task(index).IsComplete()) << index;
}

TEST_F(TaskKindsTest, SpendingNeverLowersACurrencyTask) {
    Activate({Row("GetCurrency", 60, R"({"CurrencyKey": "upgrade"})")});
    Earn("upgrade", 50);
    Earn("hard", 5);
    // Spends more than was earned since the start, and the amount stays at 50. The 5 of the other
    // currency did not count either.
    Earn("upgrade", -70);
    EXPECT_EQ(Task(0).Amount, 50);
    Restart();
    // Counting goes on from the restored 50, so 10 more complete the 60. Comparing with the
    // lowered balance would have given less.
    Earn("upgrade", 10);
    EXPECT_EQ(Task(0).Amount, 60);
}

TEST_F(TaskKindsTest, SalesCountByKindAndSpendingDoesNot) {
    Activate({Row("SellPralo", 99), Row("SellFinishedPralo", 99),
              Row("GetResource", 999, R"({"ResourceKey": "points"})")});
    // The base station may have sold something since the restart, so these two are compared by
    // difference.
    const double sold = Task(0).Amount;
    const double earned = Task(2).Amount;
    Sell(Oven);
    Sell(Glazer);
    ResourceManager::Instance()->ModifyResource("points", -5, true);
    // Both sales count here, but only the glazer's counts as finished in the next task.
    EXPECT_EQ(Task(0).Amount - sold, 2);
    EXPECT_EQ(Task(1).Amount, 1);
    // Two sales of 7 make 14; the 5 points spent are not taken off.
    EXPECT_EQ(Task(2).Amount - earned, 14);
    // Before that station is built, its card still says which station it counts.
    EXPECT_THAT(dynamic_cast<const ITaskDescription&>(Task(1)).GetLocalizedDescription(),
                HasSubstr(R"(<sprite name="generator_2">)"));
}

// The amount is the current rate and not a sum over time: unlocking a station raises it at once,
// with no frame played.
TEST_F(TaskKindsTest, ARateTaskFollowsTheStations) {
    Activate({Row("GetResourcePerSecond", 1e9)});
    const double before = Task(0).Amount;
    EXPECT_GT(before, 0);
    Stations().UnlockGenerator(Oven, true);
    const GeneratorItemModel& oven = *Stations().GetGeneratorByName(Oven);
    // Twice, for its Pibble.
    EXPECT_DOUBLE_EQ(Task(0).Amount - before, 2 * oven.BaseBonus / oven.Time);
}

TEST_F(TaskKindsTest, ATimeTaskAsksForSecondsOfProductionAndNeverForNothing) {
    const auto production = ResourceGenerationManager::Instance();
    const std::string row = Row("GetResourceTime", 60);
    EXPECT_DOUBLE_EQ(Started(row)->Objective, 60 * production->GetGenerationPerSecond());
    // Set as text, and used by tasks started from now on: 60 s times 1.5 asks for 90 s of
    // production.
    TitleManager::Instance()->TitleData.Data["dynamicTaskMultiplier"] = "1.5";
    EXPECT_DOUBLE_EQ(Started(row)->Objective, 90 * production->GetGenerationPerSecond());

    // Brings the rate down to 0, which the next line makes sure of. Multiplied by that, the
    // objective would be 0 and the task complete at once, so the 90 stands as it is.
    PraloResourceGeneratorManager::Instance()->CalculateProductionOffline(0);
    ASSERT_EQ(production->GetGenerationPerSecond(), 0);
    EXPECT_EQ(Started(row)->Objective, 90);
}

TEST_F(TaskKindsTest, TheExampleTaskFollowsItsCounter) {
    Activate({Row("Example", 2)});
    PraloTasksManager::Instance()->RunExampleAction();
    PraloTasksManager::Instance()->RunExampleAction();
    EXPECT_EQ(Task(0).Amount, 2);
}

// Expects a started task. A text that still contains "TaskDescription" is a key that found no
// translation.
void ExpectPresentable(const ITaskDescription& task) {
    EXPECT_THAT(task.GetLocalizedDescription(), testing::AllOf(Not(""), Not(HasSubstr("TaskDescription"))));
    const auto reward = TransactionExtension::GetTransactionIconName(task.Reward.get(), true, false);
    for (const std::string& key : {task.GetIconName(), reward.value_or("")}) {
        SpriteManager::Instance()->GetMappedSprite(
            key, [&](const Asset<Sprite>& sprite) { EXPECT_TRUE(sprite) << key; });
    }
}

// Checks that a station task can be done on the level that hands it out: the station must belong
// to that level, and the objective must not exceed what the station allows.
void ExpectPossibleIn(const ProgressionModel& level, const GeneratorTaskModel& task) {
    const bool isUpgrade = dynamic_cast<const UpgradeGeneratorTaskModel*>(&task) != nullptr;
    // An upgrade task that names no station has no single limit to be checked against.
    if (isUpgrade && !task.Data.contains("Generator")) return;
    ASSERT_EQ(task.Data.at("Type").ToText(), "Specific");
    const auto stations = PraloGeneratorManager::Instance();
    const std::string name = task.Data.at("Generator").ToText();
    const ConveyorBeltMachineModel* machine = stations->GetMachineModel(name);
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->Level, level.LevelNumber);
    // Base stations, known by their name's prefix, have a maximum of their own.
    const int highest = name.starts_with("generator_0") ? stations->GetMaxAmountOfBaseGenerators()
                                                        : stations->GetMaxAmountOfGenerators();
    // Upgrades are limited by the highest amount, the other station tasks by the number of slots.
    EXPECT_LE(task.Objective, isUpgrade ? highest : machine->SlotsCount);
}

TEST_F(TasksTest, EveryTaskOfTheBalanceCanBeShownAndDone) {
    const TasksModel& catalogue = TasksManager::Instance()->TasksModel();
    std::set<std::string> kinds;
    // Levels count from 0, and the last one is included.
    for (int number = 0; number <= Progression().GetLastLevel(); ++number) {
        const ProgressionModel& level = *Progression().GetProgressionModel(number);
        for (int place = 0; place < std::ssize(level.TaskIds); ++place) {
            // Names the task in each failure, also in those reported from inside the two helpers,
            // which do not know its id.
            SCOPED_TRACE(fmt::format("task {}", level.TaskIds[place]));
            const auto row = std::ranges::find(catalogue.Tasks, level.TaskIds[place], &ITaskModel::TaskId);
            ASSERT_NE(row, catalogue.Tasks.end());
            const auto task = std::dynamic_pointer_cast<ITaskDescription>((*row)->Clone());
            // Collects the distinct types, so that the count at the end notices when a kind is
            // added to the levels or drops out of them.
            kinds.insert(ToJson(*row)["$type"].ToText());
            if (const auto* station = dynamic_cast<GeneratorTaskModel*>(task.get()))
                ExpectPossibleIn(level, *station);
            // At the start of a level nothing is being produced yet.
            EXPECT_FALSE(place < catalogue.SimultaneousTasks &&
                         dynamic_cast<GetResourceTimeTaskModel*>(task.get()));
            // Comes after ExpectPossibleIn, because starting a task may replace its objective, and
            // the number written in the row is the one to check there.
            task->InitializeTaskModel();
            ExpectPresentable(*task);
        }
    }
    EXPECT_EQ(kinds.size(), 10);
}

}  // namespace
