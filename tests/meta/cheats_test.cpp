/*
 * Works the developer cheats in the running game and checks what they leave in the player's data,
 * the clock and the labels. Holding the Backslash key opens the dialog, whose buttons are tapped
 * by name; cheats that sit on a button of their own are put on a canvas that Use builds. Loading a
 * progress file and deleting the player are followed by a restart, and their result is read from
 * what was loaded then.
 */
#include "engine/core/frame_rate.h"
#include "engine/scene/scene.h"
#include "game/factory/progression/progression_manager.h"
#include "game/meta/cheats/cheats_dialog.h"
#include "game/meta/cheats/one_button_cheats.h"
#include "sdk/foundation/helpers/time_helper.h"
#include "sdk/foundation/player/player_manager.h"
#include "sdk/presentation/console/performance_overlay.h"
#include "tests/support/game_test.h"

namespace {

class CheatsTest : public GameTest {
protected:
    CheatsTest() : GameTest("dev") {}

    void Tap(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            // A second before each tap gives a popup opened by the last one time to appear.
            game_.Wait(1);
            game_.Tap(name);
        }
    }

    // Counts from 0 where SkipTo counts from 1: after SkipTo(2) it is 1.
    static int Level() { return ProgressionManager::Instance()->GetCurrentProgressionLevelNumber(); }

    /// Taps a button that carries the cheat, as a test scene would have it.
    void Use(const std::string& cheat, const std::string& operation) {
        // Both names go into the JSON as they are: Use("GetCurrency", "Get") gives the button an
        // empty GetCurrency component and an OnClick of "Get".
        const Json button =
            Json::Parse(R"({"Template": "canvas", "Components": {"Canvas": {"SortOrder": 99}}, "Children": [
            {"Name": "Cheat", "Template": "button", "Components": {")" +
                        cheat + R"(": {}, "Button": {"OnClick": ")" + operation + "\"}}}]}");
        const Ref<GameObject> canvas = &Template::Parse(button, "cheat")->Build(nullptr);
        game_.Tap("Cheat");
        // The operation may have taken the canvas with it, which leaves the Ref empty. Otherwise
        // it goes at once, so that the next tap on "Cheat" cannot find the old button.
        if (canvas) canvas->DestroyNow();
    }
};

TEST_F(CheatsTest, AProgressFileBringsBackTheLevelThatWasJumpedFrom) {
    SkipTo(2);
    game_.Press(Key::Backslash, 0.2);
    // With no file to load, nothing happens.
    Tap({"OpenLoad", "LoadPopup/Load", "LoadPopup/Cancel", "OpenSave", "SaveName"});
    // The name tries to climb out of the folder, yet the logged path begins in /Savefiles/.
    game_.Type("../before");
    Tap({"SavePopup/Save"});
    EXPECT_TRUE(game_.Logged("CheatsDialog :: Saved as '/Savefiles/2027."));

    Tap({"OpenPibbles", "GrantMany", "PibblesPopup/Done", "UnlockAll", "IncLevel", "IncLevel",
         "CompleteLevel"});
    CloseReveal();
    Tap({"CheatsDialog/Close", "AdvanceStub", "PrestigeDialog/Confirm"});
    CloseReveal();
    game_.Wait(10);
    EXPECT_EQ(Level(), 3);
    EXPECT_GE(PlayerManager::Instance()->GetItemBalance("pibble_9", "MainGame"), 100);

    Restart();
    game_.Press(Key::Backslash, 0.2);
    Tap({"OpenLoad", "LoadPopup/Load"});
    // Loading ends the game, and the restored progress is seen after the next start.
    EXPECT_FALSE(game_.IsRunning());
    Restart();
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(PlayerManager::Instance()->GetItemBalance("pibble_9", "MainGame"), 0);
}

TEST_F(CheatsTest, TheTimeTravelLabelReadsTheMainGameInEveryMode) {
    SkipTo(2);
    game_.Press(Key::Backslash, 0.2);
    const Ref dialog(Scenes::FindFirst<::CheatsDialog>());
    ASSERT_TRUE(dialog);
    PlayerManager::Instance()->AddTimeTravel(2 * 3600);
    GameModeManager::ChangeToLimitedTimeEvent("");
    // Raised by hand with 0 while the event is on: the label must still show the 7200 seconds of
    // the main game.
    PlayerManager::OnTimeTravelApplied.Raise(0);
    EXPECT_EQ(dialog->TimeTravelLabel->GetText(), "Time Travel: 2h 0m");
}

TEST_F(CheatsTest, TheFrameRateCounterGoesRoundItsFiveModesAndTheLimitRoundItsFour) {
    game_.Press(Key::Backslash, 0.2);
    const Ref dialog(Scenes::FindFirst<::CheatsDialog>());
    const Ref counter(Scenes::FindFirst<PerformanceOverlay>());
    ASSERT_TRUE(dialog && counter);
    EXPECT_EQ(dialog->FPSButtonText->GetText(), "FPS\nDisabled");

    // From Disabled, four taps lead to Mode 3, and the fifth below comes round to Disabled.
    Tap({"Fps", "Fps", "Fps", "Fps"});
    game_.Wait(1);
    EXPECT_EQ(dialog->FPSButtonText->GetText(), "FPS\nMode 3");
    EXPECT_TRUE(counter->Label->IsActiveAndEnabled());
    EXPECT_THAT(counter->Label->GetText(),
                testing::AllOf(testing::HasSubstr(" FPS\n"), testing::EndsWith(", 540 x 960")));
    Tap({"Fps"});
    EXPECT_EQ(dialog->FPSButtonText->GetText(), "FPS\nDisabled");
    EXPECT_FALSE(counter->Label->IsActiveAndEnabled());

    for (const char* limit : {"FPS Limit\n30", "FPS Limit\n60", "FPS Limit\n200", "FPS Limit\nDevice"}) {
        Tap({"FpsLimit"});
        EXPECT_EQ(dialog->FPSLimitButtonText->GetText(), limit);
    }
    EXPECT_EQ(FrameRate::Current().Forced, -1);
}

TEST_F(CheatsTest, OneButtonCheatsGrantRevealTravelAndDelete) {
    SkipTo(2);
    const int gems = Balance("hard");
    Use("GetCurrency", "Get");
    EXPECT_EQ(Balance("hard"), gems + 10000);

    // "Test" shows a reveal without granting anything; the pibble comes with the second operation.
    Use("TestLootbox", "Test");
    CloseReveal();
    EXPECT_EQ(PlayerManager::Instance()->GetItemBalance("pibble_4", "MainGame"), 0);
    Use("TestLootbox", "AddItemsWithReveak");
    CloseReveal();
    EXPECT_EQ(PlayerManager::Instance()->GetItemBalance("pibble_4", "MainGame"), 1);

    Use("TimeTravelBeforeEnds", "ApplyTimeTravel");
    // 15 seconds before midnight on the server's clock, which is 86385 seconds into the day, give
    // or take one.
    EXPECT_NEAR(TimeHelper::GetTimeInServer() % 86400, 86400 - 15, 1);

    Use("DeletePlayer", "Delete");
    Restart();
    // The balance was at least 10000 before, so 0 shows that the player was really deleted.
    EXPECT_EQ(Balance("hard"), 0);
}

}  // namespace
