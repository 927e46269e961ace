/*
 * Checks which virtual camera the real camera follows and how a confiner keeps the view inside a
 * polygon. The first test runs frames and reads the camera; the second calls Confine directly.
 */
#include "engine/render/camera.h"

#include "tests/support/engine_test.h"

namespace Engine {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ShowsTheHighestPriorityConfined) {
    auto& camera = Make<Camera>();
    Build(R"({"Position": [0, 100], "Components": {"VirtualCamera": {"Size": 4, "Priority": 10},
              "CameraConfiner": {"Points": [[-9, 0], [9, 0], [9, 20], [-9, 20]]}}})");
    auto& other = Make<VirtualCamera>();
    other.GetTransform().SetPosition({500, 0});
    Frames();
    // Size is half the height of the view. The wanted y of 100 is held to 20 - 4 = 16, so world y
    // 20 is the top of a 540 x 960 screen, and half the width is 4 * 540 / 960 = 2.25.
    EXPECT_EQ(camera.WorldToScreen({0, 20}), Vec2(270, 960));
    EXPECT_NEAR(glm::distance(camera.ScreenToWorld({0, 0}), Vec2(-2.25F, 12)), 0, 0.001);

    other.Priority = 20;
    Frames();
    EXPECT_EQ(camera.GetTransform().Position(), Vec2(500, 0));
    other.Owner().Destroy();
    Frames(2);
    EXPECT_EQ(camera.Size, 4);
}

TEST_F(CameraTest, TheConfinerFindsTheNearestPlaceOrTheMiddle) {
    const std::vector<Vec2> box{{0, 0}, {10, 0}, {10, 20}, {0, 20}};
    const std::vector<Vec2> diamond{{-10, 0}, {0, 10}, {10, 0}, {0, -10}};
    // The whole view has to fit, not just its centre. In the diamond, a half size of 1 x 1 leaves
    // centres with |x| + |y| up to 8, so (9, 9) goes to (4, 4). Where the view is too large the
    // middle is taken, in the box separately for x and y; without points the wanted place stands.
    const struct {
        std::vector<Vec2> Points;
        Vec2 Wanted, Half, Expected;
    } cases[] = {
        {box, {5, 9}, {1, 2}, {5, 9}},      {box, {-5, 50}, {1, 2}, {1, 18}},
        {box, {0, 3}, {8, 2}, {5, 3}},      {box, {0, 0}, {50, 50}, {5, 10}},
        {diamond, {1, 2}, {1, 1}, {1, 2}},  {diamond, {9, 9}, {1, 1}, {4, 4}},
        {diamond, {50, 0}, {1, 1}, {8, 0}}, {diamond, {3, 3}, {8, 8}, {0, 0}},
        {{}, {3, 3}, {1, 1}, {3, 3}},
    };
    auto& confiner = Make<CameraConfiner>();
    for (const auto& each : cases) {
        confiner.Points = each.Points;
        EXPECT_NEAR(glm::distance(confiner.Confine(each.Wanted, each.Half), each.Expected), 0, 0.001)
            << "case " << &each - cases;
    }
}

}  // namespace
}  // namespace Engine
