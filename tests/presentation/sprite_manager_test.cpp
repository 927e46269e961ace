#include "sdk/presentation/sprites/sprite_manager.h"

#include "sdk/foundation/helpers/error_report_manager.h"
#include "tests/support/engine_test.h"

using namespace TalwickSdk;

namespace {

using SpriteManagerTest = EngineTest;

TEST_F(SpriteManagerTest, AKeyLeadsToItsFirstMappingOrToTheDefault) {
    Make<ErrorReportManager>();
    auto& sprites = Make<SpriteManager>();
    sprites.DefaultSpriteKey = "app_icon";
    sprites.ParseSpriteModels(
        "logo,logo_game\r\nlogo,logo_company\rpart,body,drubbelo\nno part,tail,drubbelo\n"
        "spaced,logo_game \nno atlas,body,nowhere\nlong,a,b,c");

    const std::array<std::string, 3> cases[] = {
        {"logo", "logo_game", ""},
        {"part", "drubbelo/body", ""},
        {"no part", "", ""},
        {"spaced", "app_icon", "Missing sprite logo_game "},
        {"no atlas", "app_icon", "Missing sprite nowhere[body]"},
        {"long", "app_icon", "Missing mapped sprite long"},
    };
    for (const auto& [key, expected, error] : cases) {
        std::string delivered = "nothing";
        sprites.GetMappedSprite(key, [&](const Asset<Sprite>& sprite) { delivered = sprite.Key(); });
        EXPECT_EQ(delivered, expected);
        if (!error.empty()) ExpectError(error);
    }
}

}  // namespace
