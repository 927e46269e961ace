// The shop, the calendar, the mail and the event in the whole game, worked by taps.
#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/factory/generators/pralo_generator_manager.h"
#include "game/factory/progression/progression_manager.h"
#include "platform/store/sandbox_store.h"
#include "sdk/foundation/helpers/time_helper.h"
#include "sdk/foundation/player/player_manager.h"
#include "sdk/foundation/title/title_manager.h"
#include "sdk/live/shop/shop_manager.h"
#include "sdk/live/shop/shop_sections.h"
#include "sdk/presentation/localization/localization.h"
#include "sdk/presentation/sprites/sprite_manager.h"
#include "tests/support/game_test.h"
#include "tools/drive/autoplay/autoplay.h"
#include "tools/drive/sight.h"

using Drive::CanTap;
using Drive::SeesText;

namespace {

constexpr double Day = 86'400;

bool Sees(std::string_view name) {
    return !Drive::FindNamed(name).empty();
}

class LiveGameTest : public GameTest {
protected:
    // The "prod" environment offers no purchases for money; the "dev" one used by SandboxGameTest
    // has the sandbox store and its dollar prices.
    explicit LiveGameTest(const std::string& environment = "prod") : GameTest(environment) {}

    /// Gets past whatever greets a returning player first.
    void Open(std::string_view button) {
        Drive::PlayUntilTappable(game_, button);
        game_.Tap(button);
        game_.Wait(0.5);
    }

    void ComeBack(double secondsLater) {
        game_.Restart(secondsLater);
        Drive::WaitForFloor(game_);
    }

    // The date becomes a step relative to the game's current time, so an earlier date would turn
    // the clock back. A date that does not parse throws at value().
    void ComeBackOn(std::string_view date) {
        ComeBack(TimeHelper::ParseDate(date).value().time_since_epoch().count() - Time::Utc());
    }

    /// The gems that the tap brings.
    int Claim(std::string_view button) {
        const int before = Balance("hard");
        game_.Tap(button);
        CloseReveal();
        return Balance("hard") - before;
    }

    void ScrollToTheEnd() {
        // Three drags of 550 units each, then a second for the scrolling to settle before anything
        // is tapped.
        for (int drag = 0; drag < 3; ++drag) game_.Drag({270, 800}, {270, 250});
        game_.Wait(1);
    }

    // Title, contents and icon are looked up by the item's id, and the section title by its
    // section id. An item added to the shop without them fails here under its own id. The check
    // applies to the shop of the current mode, so it runs in the event too.
    static void ExpectShopIsDressed() {
        for (const ShopItemPtr& item : ShopManager::Instance()->GetAllShopItems()) {
            EXPECT_TRUE(Localization::Exists("ShopItemTitle_" + item->Id)) << item->Id;
            EXPECT_TRUE(Localization::Exists("ShopItemContents_" + item->Id)) << item->Id;
            EXPECT_TRUE(Localization::Exists("ShopSection_Title_" + item->SectionId)) << item->Id;
            SpriteManager::Instance()->GetMappedSprite(
                "ShopIcon_" + item->Id, [&](const Asset<Sprite>& icon) { EXPECT_TRUE(icon) << item->Id; });
        }
    }
};

class SandboxGameTest : public LiveGameTest {
protected:
    SandboxGameTest() : LiveGameTest("dev") { SkipTo(3); }
};

TEST_F(LiveGameTest, ANewPlayerSeesNoneOfTheButtons) {
    game_.Wait(2);
    for (const char* button : {"ShopButton", "CalendarButton", "MailButton", "EventButton"})
        EXPECT_FALSE(Sees(button));
}

TEST_F(LiveGameTest, TheDailyOfferRefillsAndGemsBuyWhatIsInStock) {
    SkipTo(3);
    ExpectShopIsDressed();
    Open("ShopButton");
    EXPECT_FALSE(Sees("shop_banner/Timer")) << "a countdown beside Free";
    // The first gift is free and worth 3 gems. A day away fills the offer again, and only then can
    // it be tapped once more.
    EXPECT_EQ(Claim("Free"), 3);
    EXPECT_FALSE(CanTap("shop_banner/Buy"));
    EXPECT_TRUE(SeesText("Collected"));
    EXPECT_TRUE(Sees("shop_banner/Timer")) << "the time until the next gift";
    game_.Away(Day);
    Open("shop_banner/Buy");
    CloseReveal();

    ScrollToTheEnd();
    EXPECT_FALSE(SeesText("$")) << "there is no store";
    // The balance is brought to exactly 29 whatever was won before, so the steps below start from
    // a known sum.
    PlayerManager::Instance()->ChangeCurrency("hard", 29 - Balance("hard"), "MainGame");
    const int hearts = Balance("upgrade");
    game_.Tap("shop_section_multiple/Buy#2");
    // Three purchases at 8 gems cost 24, and then the stock is gone. The hearts were counted
    // before the first tap, so the 60 cover all that was bought since.
    for (int left = 3; left > 0; --left) EXPECT_EQ(Claim("shop_section_multiple/Buy"), -8);
    EXPECT_TRUE(SeesText("Sold out"));
    EXPECT_EQ(Balance("upgrade"), hearts + 60);
}

// Left alone, the first page holds for 7 seconds and has turned by 8.5. After the player's own
// turn it still stands at 58 seconds and has moved on by about 60.
TEST_F(SandboxGameTest, TheCarouselTurnsByItselfAndRestsAfterThePlayerHasTurnedIt) {
    Open("ShopButton");
    const Ref carousel = Scenes::FindFirst<CarouselShopSection>();
    game_.Wait(7);
    EXPECT_EQ(carousel->CurrentIndex(), 0) << "an offer rests long enough to be read and bought";
    EXPECT_TRUE(SeesText("Silver Bargain"));
    game_.Wait(1.5);
    EXPECT_TRUE(SeesText("Hearty Helping"));

    // Dots are numbered from 1 and CurrentIndex from 0, so this one leads to index 3. That is the
    // last page, which is why the next offer after it is index 0 again.
    game_.Tap("shop_dot#4");
    game_.Wait(1);
    EXPECT_TRUE(SeesText("Bakers' Club"));
    game_.Tap("NextOffer");
    game_.Wait(58);
    EXPECT_EQ(carousel->CurrentIndex(), 0) << "the page that the player turned to stays";
    EXPECT_TRUE(SeesText("Silver Bargain"));
    game_.Wait(2);
    EXPECT_EQ(carousel->CurrentIndex(), 1);

    // A dot rests the page just as an arrow does.
    game_.Wait(1);
    game_.Tap("shop_dot#3");
    game_.Wait(58);
    EXPECT_EQ(carousel->CurrentIndex(), 2) << "the page that the player tapped the dot of stays";
    game_.Wait(2.5);
    EXPECT_EQ(carousel->CurrentIndex(), 3);
}

// The first Back must reach only the store's question: nothing is charged, the gems stay as they
// were and the shop remains on screen. The second one closes the shop.
TEST_F(SandboxGameTest, BackAnswersTheStoresQuestionWithNoAndLeavesTheShopOpen) {
    const int gems = Balance("hard");
    Open("ShopButton");
    ScrollToTheEnd();
    game_.Tap("$0.99");
    game_.Wait(0.5);
    ASSERT_TRUE(CanTap("CancelPayment"));
    game_.Press(Engine::Key::Back);
    game_.Wait(1);
    EXPECT_FALSE(Sees("CancelPayment"));
    EXPECT_TRUE(SeesText("Fumbo's Shop"));
    EXPECT_TRUE(Platform::SandboxStore::Installed()->Charges().empty());
    EXPECT_EQ(Balance("hard"), gems);

    game_.Press(Engine::Key::Back);
    game_.Wait(1);
    EXPECT_FALSE(SeesText("Fumbo's Shop")) << "with the question answered, Back is the shop's again";
}

TEST_F(SandboxGameTest, KilledAtAnyStepAPurchaseIsGrantedOnceIfItWasCharged) {
    const int gems = Balance("hard");
    // Both the gems and the number of charges are totals since the test began, not of one round,
    // so the calls depend on their order: 0, 0, 1 and 2 charges give 0, 0, 60 and 120 gems on top
    // of the start. The restart adds no time, so nothing but the purchase can account for a
    // change.
    const auto killAfter = [&](const std::function<void()>& answer, int charges) {
        Open("ShopButton");
        ScrollToTheEnd();
        game_.Tap("$0.99");
        game_.Wait(0.5);
        answer();
        game_.Kill();
        ComeBack(0);
        EXPECT_EQ(std::ssize(Platform::SandboxStore::Installed()->Charges()), charges);
        EXPECT_EQ(Balance("hard"), gems + 60 * charges);
    };
    // Killed with the store's question still unanswered, the purchase must leave no charge behind.
    killAfter([] {}, 0);
    killAfter([this] { game_.Tap("CancelPayment"); }, 0);
    // A tap runs on into the frame that delivers, so it cannot stop between the charge and the grant.
    killAfter([] { Platform::SandboxStore::Installed()->Approve(); }, 1);
    // The purchase approved just before the kill is granted by the next start, so its reveal has
    // to be closed before the shop is opened again.
    CloseReveal();
    // Here the tap carries the purchase through to its grant before the kill, so the restart must
    // not grant it a second time.
    killAfter([this] { game_.Tap("ApprovePayment"); }, 2);
}

TEST_F(SandboxGameTest, TheClubPaysOnJoiningAndOnTheNextDay) {
    Open("ShopButton");
    // Going back from the first page wraps round to the last, where the club is offered.
    game_.Tap("PreviousOffer");
    game_.Wait(1);
    game_.Tap("$3.99");
    game_.Wait(0.5);
    EXPECT_EQ(Claim("ApprovePayment"), 65);
    EXPECT_FALSE(SeesText("Bakers' Club"));
    const int gems = Balance("hard");
    ComeBack(Day);
    // The day's 15 gems arrive on the return itself, without a visit to the shop; only their
    // reveal has to be closed.
    CloseReveal();
    EXPECT_EQ(Balance("hard"), gems + 15);
}

TEST_F(LiveGameTest, SixteenDaysOfTheCalendarWithOneMissed) {
    constexpr int MissedDay = 3;
    // Indexed by day - 1. A zero stands for a day that brings no gems, and the one for the missed
    // day 3 is not read.
    constexpr std::array Gems{5, 0, 0, 0, 8, 0, 15, 0, 8, 0, 10, 0, 12, 25, 10, 0};
    SkipTo(3);
    // The restart sits in the loop's step, so the missed day's continue still moves the clock on
    // by a day.
    for (int day = 1; day <= std::ssize(Gems); ++day, ComeBack(Day)) {
        if (day == MissedDay) continue;
        SCOPED_TRACE(day);
        Open("CalendarButton");
        EXPECT_TRUE(SeesText("Reward Available"));
        // The missed mark shows from day 4 until the calendar's last day, 14. Day 15 opens a new
        // round, in which nothing has been missed.
        EXPECT_EQ(Sees("Missed"), day > MissedDay && day <= 14);
        // The cells are numbered 1 to 14 and start over: day 14 gives 13 % 14 + 1 = 14, day 15
        // gives 14 % 14 + 1 = 1.
        const std::string cell = fmt::format("Days/Day#{}", (day - 1) % 14 + 1);
        EXPECT_EQ(Claim(cell), Gems.at(day - 1));
        EXPECT_FALSE(CanTap(cell));
        EXPECT_TRUE(SeesText(day == 14 ? "Calendar Completed" : "Next Claim In"));

        // The first week's fifth claim comes a day late.
        ASSERT_EQ(CanTap("Claim Reward"), day == 6 || day == 12);
        // With day 3 missed, the fifth claim falls on day 6 (1, 2, 4, 5, 6) and brings 25 gems. In
        // the second week it falls on day 12 (8 to 12) and brings 40.
        if (CanTap("Claim Reward")) {
            EXPECT_EQ(Claim("Claim Reward"), day == 6 ? 25 : 40);
        }
    }
}

TEST_F(LiveGameTest, TheWelcomeMailIsClaimedOnce) {
    SkipTo(3);
    Open("MailButton");
    EXPECT_EQ(Claim("ClaimMail"), 20);
    EXPECT_FALSE(Sees("ClaimMail"));
    // The restart shows that the claim was saved: the mail can still be read, but its button is
    // gone.
    Restart();
    Open("MailButton");
    EXPECT_TRUE(SeesText("Welcome, baker!"));
    EXPECT_FALSE(Sees("ClaimMail"));
}

/// Everything of the main game that neither the clock nor a running belt moves.
std::string MainGameState() {
    // This is a copy, so the entries erased below stay in the live player.
    PlayerInfoModel main = *PlayerManager::Instance()->GetPlayerInfoModel("MainGame");
    main.Currencies.erase("hard");
    main.Timers.clear();
    main.Data.erase("idle_user");
    // What the floor's Pibbles made meanwhile, offered on the way back.
    main.Data.erase("WelcomebackAmount");
    main.Data.erase("OfflineDuration");
    std::string state = ToJson(main).Dump(1);
    const auto stations = PraloGeneratorManager::Instance();
    // The stations are those of the level now running, so two states compare only if both are
    // taken in the main game.
    for (const auto& station : stations->GetCurrentLevelGenerators()) {
        state += fmt::format("\n{}: {}", station->Name, stations->GetGeneratorAmount(station->Name));
    }
    return state;
}

TEST_F(LiveGameTest, TheEventSendsThePlayerHomeWithAPrizeAndLeavesTheMainGameAsItWas) {
    SkipTo(4);
    ComeBackOn("2027-02-10 20:00");
    Open("EventButton");
    // The extra station is unlocked before the state is taken, so the comparison also covers a
    // change made just before the event.
    ASSERT_TRUE(PraloGeneratorManager::Instance()->UnlockGenerator("generator_1AD", true));
    game_.Wait(1);
    const std::string before = MainGameState();
    game_.Tap("EnterEvent");
    game_.Wait(1);
    Drive::Autoplay(game_, 2);
    ExpectShopIsDressed();
    EXPECT_EQ(Drive::FindNamed("Balances/Hearts/Label").at(0)->Get<Text>()->GetText(),
              std::to_string(Balance("upgrade")));
    EXPECT_EQ(GameModeManager::CurrentGameMode(), "LimitedTimeEvent");

    // Five hours after the evening's 20:00 is past one in the morning, when the event is over. The
    // player comes back inside it, and the game must lead the way home without a tap.
    game_.Away(5 * 3600);
    game_.Wait(6);
    Drive::WaitForFloor(game_);
    EXPECT_EQ(GameModeManager::CurrentGameMode(), "MainGame");
    EXPECT_EQ(ProgressionManager::Instance()->GetCurrentProgressionLevelNumber(), 3);
    EXPECT_EQ(MainGameState(), before);

    Open("EventButton");
    EXPECT_EQ(Claim("CollectPrizes"), 30);
    // Once the prize is collected, a fresh start no longer offers the event at all.
    Restart();
    game_.Wait(2);
    EXPECT_FALSE(Sees("EventButton"));
}

TEST_F(LiveGameTest, TheWayIntoTheFairStaysUntilEachOfItsOwnFloorsIsDone) {
    SkipTo(4);
    ComeBackOn("2027-02-10 20:00");
    // Fewer prizes than floors, so that only the floors can say when the fair is done.
    TitleManager::Instance()->TitleData.Data["berry_prizes"] =
        R"([{"$type": "CurrencyTransaction", "CurrencyKey": "hard", "Amount": 30},
            {"$type": "CurrencyTransaction", "CurrencyKey": "hard", "Amount": 40}])";
    // Sets the event's own counter directly instead of playing its floors. Levels count from 0, so
    // 1 means two of the three floors are done and 2 means all of them.
    const auto finish = [](int level) {
        PlayerManager::Instance()->SetCounter(CountersConstants::LTE_MAX_LEVEL_REACHED, level,
                                              GameModeConstants::LIMITED_TIME_EVENT, false);
    };
    finish(1);
    Open("EventButton");
    EXPECT_TRUE(Sees("EnterEvent")) << "the third of its three floors is still to play";
    // The dialog is closed and opened anew, so that the second look reflects the counter set in
    // between.
    game_.Press(Engine::Key::Back);
    game_.Wait(1);

    finish(2);
    Open("EventButton");
    EXPECT_FALSE(Sees("EnterEvent"));
    EXPECT_TRUE(SeesText("Every level done"));
}

}  // namespace
