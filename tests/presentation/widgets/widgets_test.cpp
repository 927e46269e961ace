/*
 * Runs the small interface parts in one shared scene and checks what they show at chosen moments.
 * The fixture offers shortcuts to the first component of a type, to objects by path and to the
 * text on them. Much of it concerns overlap: a timer restarted from its own end, a bubble opened
 * from a reused object, a scroll asked for while another is going. Expected timer texts come from
 * the same formatter as the label, so only the number of seconds is under test.
 */
#include "engine/ui/button.h"
#include "engine/ui/inspection.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "platform/device/device.h"
#include "sdk/foundation/formatters/format_helper.h"
#include "sdk/foundation/player/player_manager.h"
#include "sdk/foundation/pool/object_pool.h"
#include "sdk/foundation/title/title_manager.h"
#include "sdk/presentation/attention/in_game_notifications.h"
#include "sdk/presentation/attention/info_bubbles.h"
#include "sdk/presentation/panels/panels_events.h"
#include "sdk/presentation/widgets/floating_text.h"
#include "sdk/presentation/widgets/progress_bar.h"
#include "sdk/presentation/widgets/scrollable_area.h"
#include "sdk/presentation/widgets/store_dialogs.h"
#include "sdk/presentation/widgets/timer_label.h"
#include "tests/support/engine_test.h"
#include "tests/support/touch.h"

namespace TalwickSdk {
namespace {

using testing::ElementsAre;

class WidgetsTest : public EngineTest {
protected:
    WidgetsTest() {
        Scenes::LoadNow("widget_trial");
        Frames(10);
    }

    template <class T>
    static T& The() {
        return *Ref(Scenes::FindFirst<T>());
    }
    static GameObject& Find(std::string_view path) { return *Ref(Scenes::Root().Find(path)); }
    static std::string TextOf(std::string_view path) { return Find(path).Get<Text>()->GetText(); }
    static std::string Clock(int seconds) { return FormatHelper::Instance()->FormatTimer(seconds); }
    // Opens a bubble at the shop button and returns null when the id already has one, which the
    // tests use to see whether an id is free.
    static GameObject* Bubble(const std::string& id) {
        return InfoBubbleManager::Instance()->TriggerInfoBubble("info_bubble", id, &Find("Shop"), "Closed");
    }
};

TEST_F(WidgetsTest, TheBarIsSetAtOnceOrAfterItsDelayAndIsNeverNaN) {
    auto& bar = The<ProgressBar>();
    // Both numbers are beyond the range of a float and would turn into infinity over infinity, so
    // the division has to be done in double before the result, 0.5, is narrowed. The last argument
    // holds the change back for 1 s.
    bar.UpdateValues(5e300, 1e301, true, false, 1);
    Wait(0.9);
    EXPECT_EQ(bar.BarFill->Value(), 0);
    Wait(0.5);
    EXPECT_EQ(bar.BarFill->Value(), 0.5F);

    // Zero of zero has no ratio and must count as empty. After 0.1 s the bar is on its way down
    // from 0.5, and the next call has to take over from that movement.
    bar.UpdateValues(0, 0, true);
    Wait(0.1);
    EXPECT_THAT(bar.BarFill->Value(), testing::AllOf(testing::Gt(0), testing::Lt(0.5F)));
    bar.UpdateValues(1, 4);
    Wait(1);
    EXPECT_EQ(bar.BarFill->Value(), 0.25F);
}

TEST_F(WidgetsTest, TheTimerCountsDownAndEndsOnce) {
    auto& timer = The<TimerLabel>();
    std::vector<std::string> seen;
    // The first tick comes at once with the full 3 s. When the end is reported the label already
    // reads "Ready", and waiting twice the duration would reveal a second end.
    timer.StartTimer(
        3, [&] { seen.push_back(TextOf("Timer/Label")); }, 0, [&] { seen.push_back(TextOf("Timer/Label")); });
    EXPECT_EQ(timer.PercentageLeft, 1);
    Wait(6);
    EXPECT_THAT(seen, ElementsAre(Clock(3), Clock(2), Clock(1), "Ready"));
}

TEST_F(WidgetsTest, StartingReplacesTheTickingAndStoppingEndsIt) {
    auto& timer = The<TimerLabel>();
    int ticks = 0;
    timer.StartTimer(100, [] { ADD_FAILURE() << "a replaced countdown ended"; });
    // The third argument is the total the share is taken from, 50 / 200 = 0.25; with 0, as in the
    // test before, the countdown is measured against itself and starts at 1.
    timer.StartTimer(50, {}, 200, [&] { ++ticks; });
    EXPECT_EQ(timer.PercentageLeft, 0.25F);
    Wait(2.5);
    timer.StopTimer();
    Wait(3);
    // Ticks came at 0, 1 and 2 s, and none followed in the 3 s after the stop.
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(TextOf("Timer/Label"), "Ready");
}

TEST_F(WidgetsTest, ATimerRestartedByItsEndKeepsItsCallbacks) {
    auto& timer = The<TimerLabel>();
    int rounds = 0;
    std::function<void()> again = [&] {
        // This starts the timer while its own end callback is still running. Clearing the
        // callbacks after that call would wipe the new one, and the count would stop at 2.
        if (++rounds < 3) timer.StartTimer(2, again);
    };
    timer.StartTimer(0, again);
    Wait(10);
    EXPECT_EQ(rounds, 3);
}

TEST_F(WidgetsTest, AHiddenTimerCatchesUpWhenItIsFirstShown) {
    GameObject* late = Instantiate("timer_label", &Find("Canvas"), false);
    late->Get<TimerLabel>()->TextIfNotRunning = "Ready";
    // The object has not been active yet, so nothing can tick on it. Showing 50 after 10 s means
    // that the remaining time is worked out from the clock.
    late->Get<TimerLabel>()->StartTimer(60);
    Wait(10);
    late->SetActive(true);
    Frames(2);
    EXPECT_EQ(late->GetInChildren<Text>()->GetText(), Clock(50));
}

TEST_F(WidgetsTest, TheCurrencyLabelFollowsItsOwnCurrencyEvenWhileHidden) {
    EXPECT_EQ(TextOf("Currency/Label"), "0");
    Find("Currency").SetActive(false);
    PlayerManager::Instance()->ChangeCurrency("hard", 25, GameModeConstants::MAIN_GAME);
    PlayerManager::Instance()->ChangeCurrency("upgrade", 7, GameModeConstants::MAIN_GAME);
    EXPECT_EQ(TextOf("Currency/Label"), "25");
}

TEST_F(WidgetsTest, AFloatingTextRisesFadesAndReturnsToItsPool) {
    auto& pool = The<ObjectPool>();
    GameObject* floating = pool.GetObjectForType("floating_text", &Find("Canvas"));
    floating->GetTransform().SetLocalPosition({0, 40});
    floating->Get<FloatingText>()->InitializeFloatingText("+5", &pool);
    Wait(1.2);
    // The text climbs 160 units from its starting height of 40. It stays in place for a moment
    // after fading, and only then goes back under the pool.
    EXPECT_FLOAT_EQ(floating->GetTransform().LocalPosition().y, 200);
    EXPECT_EQ(floating->Get<Text>()->Alpha(), 0);
    Wait(0.4);
    EXPECT_EQ(floating->Parent(), &pool.Owner());
}

TEST_F(WidgetsTest, AHeldLabelComesBackUpEvenIfTheButtonWasSwitchedOffMeanwhile) {
    const Transform& face = Find("Shop/Face").GetTransform();
    const float rest = face.LocalPosition().y;
    Input::QueueTouchDown(MiddleOf(Find("Shop")));
    DeliverInput(Game());
    EXPECT_FLOAT_EQ(face.LocalPosition().y, rest - 6);
    // The button is switched off while the finger is down. The release must still lift the label,
    // or it would stay 6 units too low.
    Find("Shop").Get<Button>()->SetInteractable(false);
    Input::QueueTouchUp(MiddleOf(Find("Shop")));
    DeliverInput(Game());
    EXPECT_FLOAT_EQ(face.LocalPosition().y, rest);
}

TEST_F(WidgetsTest, ThePagerScrollsToOneValidPageAtATime) {
    auto& pager = The<ScrollableAreaHandler>();
    std::vector<int> arrivals;
    pager.OnScrollComplete.Subscribe(this, [&](int index) { arrivals.push_back(index); });
    // The pages are 0 and 1, so 2 is refused with a logged error and adds no arrival.
    pager.ScrollToArea(2);
    EXPECT_TRUE(Logged("Fail trying to get ending position value"));

    Tap(Game(), Find("Turn"));
    Wait(0.1);
    // The scroll begun by the tap is still under way, so this request must not lead to a second
    // arrival at page 1.
    pager.ScrollToArea(1);
    Wait(1);
    EXPECT_NEAR(MiddleOf(pager.Owner().Child(1)).x, MiddleOf(Find("Pager")).x, 0.01);

    // The curve ends at 0.9, short of the goal. The page must still land exactly at 0, so the
    // final position cannot be taken from the curve.
    pager.PositionCurve = {{{0, 0}, {1, 0.9F}}};
    pager.ScrollToArea(0);
    Wait(1);
    EXPECT_THAT(arrivals, ElementsAre(1, 0));
    EXPECT_EQ(pager.GetRect()->AnchoredPosition().x, 0);
}

TEST_F(WidgetsTest, ADotShowsUntilItsLastReasonIsCleared) {
    const auto dots = InGameNotificationManager::Instance();
    dots->ShowNotification("other");
    EXPECT_FALSE(Find("Dot").ActiveSelf());
    dots->ShowNotification("shop");
    // Reasons are counted, not just noted: two showings need two clearings, and a third finds
    // nothing left to clear. "other" is not a reason this dot listens to.
    dots->ShowNotification("shop");
    EXPECT_TRUE(dots->ClearNotification("shop"));
    EXPECT_TRUE(Find("Dot").ActiveSelf());
    EXPECT_TRUE(dots->ClearNotification("shop"));
    EXPECT_FALSE(Find("Dot").ActiveSelf());
    EXPECT_FALSE(dots->ClearNotification("shop"));
}

TEST_F(WidgetsTest, AnIdHasOneBubbleUntilThatHasShrunkOrLostItsParent) {
    const GameObject* first = Bubble("a");
    EXPECT_NE(Bubble("b"), nullptr);
    Wait(2.8);
    // At 2.8 s the first bubble still holds its id; by 3.1 s it has shrunk and is inactive, which
    // frees the id.
    EXPECT_EQ(Bubble("a"), nullptr);
    Wait(0.3);
    EXPECT_FALSE(first->ActiveSelf());
    Bubble("a")->DestroyNow();
    EXPECT_NE(Bubble("a"), nullptr);
}

TEST_F(WidgetsTest, AForcedHideLeavesNothingBehindToCutTheNextBubbleShort) {
    const GameObject* first = Bubble("a");
    Wait(2);
    InfoBubbleManager::Instance()->ForceHideInfoBubble("a", false);
    // The same object is handed out again, now for b. The first bubble was due to vanish about 3 s
    // after it opened, which is 1 s into the life of b, so a leftover countdown would have hidden
    // it before the check below.
    ASSERT_EQ(Bubble("b"), first);
    Wait(2);
    EXPECT_TRUE(Inspection::VisibleBounds(*first->Find("Bubble")));
}

TEST_F(WidgetsTest, EveryAnswerClosesTheRateDialogAndOnlyRatingOpensTheStore) {
    struct Keeper : Component, IRateStatusKeeper {
        std::vector<int> Statuses;
        void SetRateStatus(int status) override { Statuses.push_back(status); }
    };
    auto& keeper = GameObject::Create("Keeper").Add<Keeper>();
    int closings = 0;
    PanelsEvents::OnBack.Subscribe(this, [&] { ++closings; });
    TitleManager::Instance()->TitleData.Data["android_url"] = "https://store.example/pralo";

    auto& dialog = Make<RateUsDialog>();
    dialog.InitializeRateUs(&keeper);
    dialog.RemindLaterAction();
    dialog.IgnoreAction();
    dialog.RateAction();
    EXPECT_EQ(closings, 3);
    // Three answers close the dialog three times but leave only two statuses, and one store page
    // is opened.
    EXPECT_THAT(keeper.Statuses, ElementsAre(2, 1));
    EXPECT_THAT(Platform::Device::Simulated().OpenedUrls, ElementsAre("https://store.example/pralo"));
}

}  // namespace
}  // namespace TalwickSdk
