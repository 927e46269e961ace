/*
 * Feeds results into the reveal panel and reads the visible texts after each tap, which pins down
 * how entries are merged and in what order the screens follow. The fixture loads the trial scene,
 * opens the panel through the panel events and taps buttons by name. Entries come one at a time
 * first and then together in a grid. The last test leaves the panel aside and checks a chain of
 * modules in which one cannot start.
 */
#include "engine/ui/inspection.h"
#include "sdk/economy/transactions/transaction_result_model.h"
#include "sdk/presentation/panels/panels_events.h"
#include "sdk/presentation/reveal/general_modules.h"
#include "sdk/presentation/reveal/reveal_panel.h"
#include "tests/support/engine_test.h"
#include "tests/support/touch.h"

namespace TalwickSdk {
namespace {

using testing::ElementsAre;

class RevealTest : public EngineTest {
protected:
    RevealTest() {
        Scenes::LoadNow("reveal_trial");
        Frames(5);
    }

    /// 8 gems in two places, 10.5 points, and 3 cards of one kind in two stacks.
    static TransactionResultModel Prize() {
        TransactionResultModel inner;
        inner.Currencies["hard"] = 3;
        TransactionResultModel prize;
        prize.Currencies["hard"] = 5;
        prize.Resources["points"] = 10.5;
        for (const int amount : {1, 2}) {
            prize.Items.push_back(std::make_shared<PlayerItemModel>(
                PlayerItemModel{.Name = "card", .AmountRemaining = amount}));
        }
        // The nested 3 has to be added to the outer 5, so the tests look for one entry reading 8.
        // The plain 4 set next is not a result of its own, and no expected text shows it.
        prize.CustomResult["0"] = std::make_shared<TransactionResultModel>(inner);
        prize.CustomResult["SomeCounter"] = 4;
        return prize;
    }

    void Reveal(const TransactionResultModel& result) {
        // The action captures a copy of the result, so the pointer handed to the panel does not
        // depend on the caller's object.
        PanelsEvents::ShowPanel(
            "TrialReveal", PanelBehavior::KeepInStack,
            WithPanel<RevealPanel>([result](RevealPanel& panel) { panel.Populate(&result); }));
        Wait(2);
    }

    void Press(std::string_view button, double secondsAfter = 2) {
        Tap(Game(), *Scenes::Root().Find(button));
        Wait(secondsAfter);
    }

    static std::vector<std::string> OnScreen() {
        std::vector<std::string> texts;
        for (const auto& item : Inspection::VisibleTexts()) texts.push_back(item.Text);
        return texts;
    }
};

TEST_F(RevealTest, ShowsEachEntryUntilTappedOnAndThenAllTogether) {
    Reveal(Prize());
    EXPECT_THAT(OnScreen(), ElementsAre("Rewards", "hard", "8", "Continue", "Skip"));
    Press("Continue");
    EXPECT_THAT(OnScreen(), ElementsAre("Rewards", "points", "10.5", "Continue", "Skip"));
    Press("Continue");
    EXPECT_THAT(OnScreen(), ElementsAre("Rewards", "card", "3", "Continue", "Skip"));
    Press("Continue");
    EXPECT_THAT(OnScreen(), ElementsAre("Rewards", "hard", "8", "points", "10.5", "card", "3", "Done"));
    EXPECT_EQ(Scenes::Root().Find("Ribbon")->GetTransform().LocalScale(), Vec2(1));
    Press("Done");
    EXPECT_THAT(OnScreen(), ElementsAre());
}

TEST_F(RevealTest, BothShowingsCanBeSkipped) {
    Reveal(Prize());
    // Without a wait the texts are read straight after the tap, before the entries could have come
    // up in their own time.
    Press("Skip", 0);
    EXPECT_THAT(OnScreen(), ElementsAre("Rewards", "Show all"));
    Press("ShowAll", 0);
    EXPECT_THAT(OnScreen(), ElementsAre("Rewards", "hard", "8", "points", "10.5", "card", "3", "Done"));
}

TEST_F(RevealTest, ANewRunEndsTheOneUnderWayAndShowsOnlyItsOwnEntries) {
    Reveal(Prize());
    // After 0.1 s the first run is still going, so its remaining steps could mix with the second
    // result.
    Press("Skip", 0.1);
    TransactionResultModel second;
    second.Currencies["upgrade"] = 1;
    second.Currencies["hard"] = 2;
    Scenes::FindFirst<RevealPanel>()->Populate(&second);
    Wait(3);
    EXPECT_THAT(OnScreen(), ElementsAre("Rewards", "upgrade", "1", "Continue", "Skip"));
    Press("Skip");
    EXPECT_THAT(OnScreen(), ElementsAre("Rewards", "upgrade", "1", "hard", "2", "Done"));
    EXPECT_EQ(Scenes::Root().GetAllInChildren<BaseRevealGridItem>().size(), 4);
}

TEST_F(RevealTest, AModuleThatCannotInitializeStopsThoseBeforeItToo) {
    // The lamp module stands first in the list, so a handler that started modules one by one
    // before checking them all would light the lamp before it met the failing one.
    GameObject& chain = Build(R"({"Children": [{"Name": "Lamp", "Active": false}], "Components": {
        "EnableDisableGameObjects": {"Settings": [{"TargetGameObject": "Lamp"}]},
        "ScaleRectTransformWithTween": {},
        "SequentialModularBehaviorHandler": {"SortedSequentialModularBehaviors":
            [".:EnableDisableGameObjects", ".:ScaleRectTransformWithTween"]}}})");
    chain.Get<SequentialModularBehaviorHandler>()->Run();
    EXPECT_FALSE(chain.Find("Lamp")->ActiveSelf());
    EXPECT_TRUE(Logged("Fail queueing modules process"));
}

}  // namespace
}  // namespace TalwickSdk
