/*
 * Checks the task bar on the second level: which card shows which task, what a claim pays, and
 * whether each text fits its card. The tests complete active tasks through the fixture, claim them
 * by tap or click, close the reveal, and then read the saved order and the balances. The active
 * list and the cards are ordered differently once a task has been claimed, so an index into one is
 * not an index into the other.
 */
#include "game/meta/task_bar/task_bar.h"

#include "engine/ui/inspection.h"
#include "engine/ui/text.h"
#include "game/factory/helpers/mapped_config.h"
#include "game/meta/navigation/navigation_hud.h"
#include "sdk/economy/ads/ad_bonus_manager.h"
#include "sdk/economy/transactions/transactions.h"
#include "sdk/presentation/localization/localization.h"
#include "tasks_fixture.h"

namespace {

using Tab = NavigationHud::NavigationButtonState;

/// On the second level: the tasks 2, 3 and 4 are active, 5 is to come, and the third to be collected is a
/// milestone.
class TaskBarTest : public TasksTest, public Object {
protected:
    TaskBarTest() { SkipTo(2); }

    static TaskGridItem& Card(int index) { return *TaskBar::Instance()->TasksGridItems.at(index); }
    // The task ids in the order of their cards, as JSON text such as [2,3,4].
    static std::string SavedOrder() {
        return PlayerManager::Instance()->GetFromPlayerData("TasksOrder", GameModeManager::CurrentGameMode());
    }
    // Claims the first task of the active list, which need not be on the first card: after one
    // claim the list begins with 3, while the first card shows 5.
    void ClaimFirstActive() {
        Complete(0);
        game_.Wait(0.5);
        game_.Tap("Claim");
        CloseReveal();
    }
};

TEST_F(TaskBarTest, ACardTurnsIntoTheNextTaskInItsPlaceOrGoes) {
    int revealsClosed = 0;
    // The fixture derives from Object so that it can be the subscriber itself.
    TaskGridItem::OnTaskCollectedLootboxClosed.Subscribe(static_cast<Object*>(this),
                                                         [&] { ++revealsClosed; });
    ClaimFirstActive();
    // The cards began as 2, 3, 4; task 2 is claimed and 5 takes its place at the front, not at the
    // end.
    EXPECT_EQ(SavedOrder(), "[5,3,4]");
    ClaimFirstActive();
    // Task 3 is claimed and no task is left to come, so its card goes.
    EXPECT_EQ(SavedOrder(), "[5,4]");
    // Task 4 is second in the saved order but still sits at index 2: the gap stays open while the
    // game runs. After the restart below it has moved up to index 1.
    EXPECT_EQ(TaskBar::Instance()->GetBarIndexForTask(Task(0)), 2);
    EXPECT_EQ(revealsClosed, 2);

    Restart();
    EXPECT_EQ(Card(0).TaskModel()->TaskId, 5);
    EXPECT_EQ(Card(1).TaskModel()->TaskId, 4);
    EXPECT_FALSE(Card(2).Owner().ActiveSelf());
}

TEST_F(TaskBarTest, TasksThatTheSavedOrderLacksComeFirst) {
    // Of the active tasks 2, 3 and 4, the saved text lacks 3, which goes to the front, and 99 is
    // not active, so it is dropped.
    CurrentMode::SetText("TasksOrder", "[4,99,2]");
    Restart();
    EXPECT_EQ(SavedOrder(), "[3,4,2]");
}

TEST_F(TaskBarTest, OnlyTheFirstTapOnACompleteTaskPaysAndCounts) {
    // Copied by value, because the task is replaced once it is collected and a reference into it
    // might not outlive that. The cast throws if the reward is of another kind.
    const auto reward = dynamic_cast<CurrencyTransaction&>(*Task(1).Reward);
    const int before = Balance(reward.CurrencyKey);
    // The task is not complete yet, so this click must count nothing.
    Card(1).OnClick();
    EXPECT_EQ(Progression().GetTasksCompletedInThisLevel(), 0);

    Complete(1);
    Card(1).OnClick();
    Card(1).OnClick();
    CloseReveal();
    EXPECT_EQ(Balance(reward.CurrencyKey) - before, reward.Amount);
    EXPECT_EQ(Progression().GetTasksCompletedInThisLevel(), 1);
    EXPECT_EQ(SavedOrder(), "[2,5,4]");
}

TEST_F(TaskBarTest, AMilestoneIsPaidWithItsTask) {
    // Two claims bring the player to the third, which is the one with the milestone.
    ClaimFirstActive();
    ClaimFirstActive();
    const auto own = dynamic_cast<CurrencyTransaction&>(*Task(0).Reward);
    const auto milestone = dynamic_cast<CurrencyTransaction&>(
        *Progression().GetCurrentProgressionModel()->Milestones.at(0)->Reward);
    // Both rewards must be in one currency, or the single balance compared below could not show
    // their sum.
    ASSERT_EQ(own.CurrencyKey, milestone.CurrencyKey);
    const int before = Balance(own.CurrencyKey);
    ClaimFirstActive();
    EXPECT_EQ(Balance(own.CurrencyKey) - before, own.Amount + milestone.Amount);
}

// Keeps what is sent as text, such as "lv5 in 1800" for an id and its delay in seconds, and
// reports each id as known.
class FakeScheduler : public Component, public INotificationScheduler {
public:
    std::vector<std::string> Sent;

    bool HasNotification(const std::string& /*id*/) const override { return true; }
    void SendNotification(const std::string& id, double seconds) override {
        Sent.push_back(fmt::format("{} in {}", id, seconds));
    }
    void CancelNotification(const std::string& /*id*/) override {}
};

// A sentence that does not fit is cut, or drawn over the card's edge, and the least size is as small as the
// art allows, so the words of each language must be chosen to fit. A station's picture keeps to the line of
// its words: on a second line there is room for it only at a fraction of its size.
TEST_F(TaskBarTest, EveryTaskOfTheGameFitsItsCardInEveryLanguage) {
    // Looks the label up among the visible texts by its object. A label that is not visible at all
    // counts as not fitting.
    const auto fits = [](const Text& label) {
        for (const Inspection::Item& item : Inspection::VisibleTexts())
            if (item.Object == &label.Owner()) return !item.Overflows;
        return false;
    };
    for (const std::string& language : Localization::knownLanguages()) {
        Localization::SelectLanguage(language);
        for (const auto& task : LoadConfigOrEmpty<TasksModel>("tasks").Tasks) {
            // Starting a task changes it, so a copy is started and then shown on the first card,
            // which serves for all tasks in turn.
            const auto copy = task->Clone();
            copy->InitializeTaskModel();
            Card(0).PopulateTaskGridItem(copy, TaskBar::Instance());
            const Text& label = *Card(0).Description;
            EXPECT_TRUE(fits(label)) << language << ", task " << task->TaskId << ": " << label.GetText();
            if (label.GetText().find("<sprite") == std::string::npos) continue;
            EXPECT_EQ(label.Content.Layout(label.GetRect()->Size()).LineCount(), 1)
                << language << ", task " << task->TaskId << ": " << label.GetText();
        }
    }
}

TEST_F(TaskBarTest, TaskTwentyCallsThePlayerBack) {
    // Two neighbouring tasks, so that the single entry expected below also shows that 19 sends
    // nothing.
    Activate({R"({"$type": "SellPraloTaskModel", "TaskId": 19})",
              R"({"$type": "SellPraloTaskModel", "TaskId": 20})"});
    GameObject& phone = GameObject::Create("Phone");
    phone.SetSiblingIndex(0);
    const auto& scheduler = phone.Add<FakeScheduler>();
    // Walks a copy of the list, since collecting a task may change the bar's own list during the
    // loop.
    for (const auto& card : std::vector(TaskBar::Instance()->TasksGridItems)) card->OnClick();
    EXPECT_THAT(scheduler.Sent, testing::ElementsAre("lv5 in 1800"));
}

TEST_F(TaskBarTest, TheBarsLeaveWithTheWorkshopAndComeBackInTheNewLanguage) {
    NavigationHud::Instance()->SetNewState(Tab::LAB);
    EXPECT_TRUE(Drive::FindNamed("Task1").empty() && Drive::FindNamed("Quota").empty());
    // The language changes while the bars are away, so they must take up the new words on their
    // return.
    Localization::SelectLanguage("German");
    NavigationHud::Instance()->SetNewState(Tab::WORKSHOP);
    EXPECT_TRUE(Drive::SeesText("Baue"));
    // Exactly one: coming back must not add a second marker beside the first.
    EXPECT_EQ(Drive::FindNamed("Quota/Milestone").size(), 1);
}

}  // namespace
