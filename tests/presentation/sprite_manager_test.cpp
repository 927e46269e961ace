/*
 * Checks which sprite a key ends up as, by comparing the asset key handed to the callback and the
 * error that goes with it. The first test parses mapping text directly; the others share a fixture
 * that writes a remote mapping to disk, starts the trial game and loads the manager's own mapping.
 * On top of that come the remote loader, the event variants of keys and the component that puts a
 * sprite on an image.
 */
#include "sdk/presentation/sprites/sprite_manager.h"

#include <fstream>

#include "sdk/foundation/analytics/analytics_manager.h"
#include "sdk/foundation/helpers/error_report_manager.h"
#include "sdk/foundation/player/player_manager.h"
#include "sdk/foundation/startup/game_mode_manager.h"
#include "sdk/foundation/title/title_manager.h"
#include "sdk/live/events/limited_time_events_manager.h"
#include "sdk/presentation/sprites/sprite_loaders.h"
#include "tests/support/engine_test.h"
#include "tests/support/temporary_folder.h"

using namespace TalwickSdk;

namespace {

using SpriteManagerTest = EngineTest;

TEST_F(SpriteManagerTest, AKeyLeadsToItsFirstMappingOrToTheDefault) {
    Make<ErrorReportManager>();
    auto& sprites = Make<SpriteManager>();
    sprites.DefaultSpriteKey = "app_icon";
    // The rows end in all three line break styles, and "logo" appears twice to show that the first
    // row wins. Two columns give a key and a sprite; three give a key, a part and its atlas, so
    // "part,body,drubbelo" becomes drubbelo/body. A row of four columns yields no mapping, and the
    // space after "logo_game" is kept as part of the name.
    sprites.ParseSpriteModels(
        "logo,logo_game\r\nlogo,logo_company\rpart,body,drubbelo\nno part,tail,drubbelo\n"
        "spaced,logo_game \nno atlas,body,nowhere\nlong,a,b,c");

    // Each row holds a key, the asset key to be delivered and the error to expect, empty for none.
    // A part missing from an existing atlas delivers an empty sprite without an error, while a
    // missing atlas falls back to the default.
    const std::array<std::string, 3> cases[] = {
        {"logo", "logo_game", ""},
        {"part", "drubbelo/body", ""},
        {"no part", "", ""},
        {"spaced", "app_icon", "Missing sprite logo_game "},
        {"no atlas", "app_icon", "Missing sprite nowhere[body]"},
        {"long", "app_icon", "Missing mapped sprite long"},
    };
    for (const auto& [key, expected, error] : cases) {
        // The starting value tells a callback that never ran from one that delivered an empty
        // sprite.
        std::string delivered = "nothing";
        sprites.GetMappedSprite(key, [&](const Asset<Sprite>& sprite) { delivered = sprite.Key(); });
        EXPECT_EQ(delivered, expected);
        if (!error.empty()) ExpectError(error);
    }
}

/// The game's mapping, a remote one that tries to take over one of its keys, and a player who is new.
class SpriteSourcesTest : public EngineTest {
protected:
    SpriteSourcesTest() {
        std::filesystem::create_directories(extra_ / "text");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the content roots are set.
        std::ofstream(extra_ / "text/RemoteSprites.txt")
            << "logo_game,logo_company\nremote_only,logo_company\n";
        std::vector<std::filesystem::path> roots = {extra_ / ""};
        for (const auto& root : TestContentRoots()) roots.push_back(root);
        Assets::SetRoots(roots);

        Make<ErrorReportManager>();
        Build(R"({"Template": "trial_startup"})");
        Frames(3);
        sprites_ = &Make<SpriteManager>();
        sprites_->DefaultSpriteKey = "app_icon";
        sprites_->StartLoading();
    }

    // The string is returned right after the request, so this works only for callbacks that run
    // before GetMappedSprite returns; a later one would leave "nothing".
    std::string Delivered(const std::string& key, bool changeInEvent = false) const {
        std::string delivered = "nothing";
        sprites_->GetMappedSprite(
            key, [&](const Asset<Sprite>& sprite) { delivered = sprite.Key(); }, changeInEvent);
        return delivered;
    }

    TemporaryFolder extra_;
    Ref<SpriteManager> sprites_;
};

TEST_F(SpriteSourcesTest, TheRemoteMappingWaitsForASecondRunAndNeverTakesOverAKey) {
    auto& remote = Make<RemoteSpritesLoader>();
    remote.StartLoading();
    EXPECT_EQ(Delivered("remote_only"), "app_icon");
    ExpectError("Missing mapped sprite remote_only");

    // The same loader runs again with only this flag changed, so the flag is what lets the remote
    // rows in. Its row for logo_game still loses to the mapping already loaded.
    PlayerManager::Instance()->SetOldPlayerFlag();
    remote.StartLoading();
    EXPECT_EQ(Delivered("remote_only"), "logo_company");
    EXPECT_EQ(Delivered("logo_game"), "logo_game");
}

TEST_F(SpriteSourcesTest, InAnEventOnlyTheEventsOwnVariantIsLookedUpWhenAsked) {
    TitleManager::Instance()->TitleData.Data["events"] = R"({"Events": [{"Name": "halloween", "Number": 1,
        "Prerequisites": [{"$type": "TimePrereq", "Comparison": "lt", "Date": "2000-01-01 00:00:00"},
                          {"$type": "TimePrereq", "Comparison": "gt", "Date": "2999-01-01 00:00:00"}]}]})";
    Make<AnalyticsManager>();
    Make<LimitedTimeEventsManager>().StartLoading();
    GameModeManager::ChangeToLimitedTimeEvent("");
    // Outside event mode the lookups below would prove nothing, so the test stops here if the
    // switch did not happen.
    ASSERT_EQ(GameModeManager::CurrentGameMode(), GameModeConstants::LIMITED_TIME_EVENT);

    EXPECT_EQ(Delivered("logo_game"), "logo_game");
    // Asking for the event variant looks up halloween_logo_game and, when that is absent, goes to
    // the default sprite rather than back to plain logo_game.
    EXPECT_EQ(Delivered("logo_game", true), "app_icon");
    ExpectError("Missing mapped sprite halloween_logo_game");
}

TEST_F(SpriteSourcesTest, ALoaderShowsItsSpriteOrThePartOfAnAtlasWhenItIsEnabled) {
    const GameObject& canvas = Build(R"({"Template": "canvas", "Children": [
        {"Name": "Plain", "Components": {"Image": {},
         "DynamicSpriteLoaderUI": {"Target": "Plain", "LoadOnEnable": true, "Key": "logo_game"}}},
        {"Name": "Part", "Components": {"Image": {}, "DynamicSpriteLoaderUI": {"Target": "Part",
         "LoadOnEnable": true, "LoaderType": "SpriteAtlas", "Key": "drubbelo", "SpriteElement": "body"}}},
        {"Name": "Missing", "Components": {"Image": {},
         "DynamicSpriteLoaderUI": {"Target": "Missing", "LoadOnEnable": true, "Key": "nowhere"}}},
        {"Name": "Later", "Components": {"Image": {},
         "DynamicSpriteLoaderUI": {"Target": "Later", "Key": "logo_game"}}}]})");
    const auto shown = [&](std::string_view name) {
        return canvas.Find(name)->Get<Image>()->GetSprite().Key();
    };
    EXPECT_EQ(shown("Plain"), "logo_game");
    EXPECT_EQ(shown("Part"), "drubbelo/body");
    EXPECT_EQ(shown("Missing"), "app_icon");
    ExpectError("Missing sprite nowhere");
    // This loader has no LoadOnEnable, so its image stays empty until LoadSprite is called.
    EXPECT_EQ(shown("Later"), "");

    canvas.Find("Later")->Get<DynamicSpriteLoaderUI>()->LoadSprite();
    EXPECT_EQ(shown("Later"), "logo_game");
}

}  // namespace
