/*
 * Draws small scenes on an offscreen display and judges them by single pixels. A test builds its
 * objects, At captures a frame and picks the pixel at a world position, and Shows compares its
 * colour with some tolerance. The fixture keeps the display, the Screen size and the camera in
 * step, which At relies on to find the right pixel. Later tests call Draw or Capture themselves
 * where the number of frames matters.
 */
#include "engine/render/display.h"

#include <fstream>

#include "engine/animation/skeleton_animation.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Blue{0, 0, 1};
constexpr Color Black{0, 0, 0};

// The differences of the three channels are added up, so the tolerance of 0.1 is for the colour as
// a whole. Alpha is not compared.
MATCHER_P(Shows, color, "") {
    *result_listener << arg.R << " " << arg.G << " " << arg.B;
    return std::abs(arg.R - color.R) + std::abs(arg.G - color.G) + std::abs(arg.B - color.B) < 0.1;
}

// Lets a test give the drawing of a layer as a lambda. Whatever the lambda captures by reference
// must live as long as frames are drawn.
class PaintedLayer final : public ScreenLayer {
public:
    explicit PaintedLayer(std::function<void(Painter&)> paint) : paint_(std::move(paint)) {}
    void DrawLayer(Painter& painter) const override { paint_(painter); }

private:
    std::function<void(Painter&)> paint_;
};

/// A black screen of 3 x 4 world units, at 128 pixels each. The flag is red on its left and blue on its
/// right.
class DisplayTest : public EngineTest {
protected:
    // The camera's Size is half the visible height: 2 gives 4 units over 512 pixels, or 128 pixels
    // each.
    DisplayTest() {
        Screen::SetSize(display_.Size());
        camera_.Size = 2;
        camera_.Background = Black;
    }

    // The extra fields are pasted into the JSON after the sprite, so they must be written as
    // members without a leading comma. The reference is to a component of the new object and ends
    // with it.
    static SpriteRenderer& Flag(const std::string& fields = "", GameObject* parent = nullptr) {
        const std::string json = R"({"Components": {"SpriteRenderer": {"Sprite": "test_flag")" +
                                 (fields.empty() ? "" : ", " + fields) + "}}}";
        return *Build(json, parent).Get<SpriteRenderer>();
    }

    // Captures a new frame on every call, so changes made just before it are seen. Screen points
    // count y upwards and bitmap rows count downwards: world (-0.25, 1) is screen point (160, 384)
    // and pixel (160, 128).
    Color At(float x, float y) {
        const Vec2 pixel = camera_.WorldToScreen({x, y});
        return display_.Capture().At(Truncate(pixel.x), Truncate(display_.Size().y - pixel.y));
    }

    Display display_{{.Size = {384, 512}, .Offscreen = true}};
    Camera& camera_ = Make<Camera>();
};

TEST_F(DisplayTest, SortsByLayerThenOrderThenDepthThenSceneOrder) {
    SpriteRenderer& first = Flag();
    SpriteRenderer& second = Flag(R"("FlipX": true)");
    // With all else equal the later object lies on top, and its flip puts blue on the left. Each
    // step below then changes one key that outranks those used before it.
    EXPECT_THAT(At(-0.25, 0), Shows(Blue));
    // The lower depth is the one in front.
    first.GetTransform().SetLocalDepth(-1);
    EXPECT_THAT(At(-0.25, 0), Shows(Red));
    second.SetSortingOrder(1);
    EXPECT_THAT(At(-0.25, 0), Shows(Blue));
    first.SetSortingLayer("Store");
    EXPECT_THAT(At(-0.25, 0), Shows(Red));
    // The group now takes part in the sorting in place of its renderer, so the renderer's layer no
    // longer lifts it above the second flag.
    first.Owner().Add<SortingGroup>();
    EXPECT_THAT(At(-0.25, 0), Shows(Blue));
    second.SetEnabled(false);
    EXPECT_THAT(At(-0.25, 0), Shows(Red));
    EXPECT_THROW(Flag(R"("SortingLayer": "Attic")"), ContentError);
}

TEST_F(DisplayTest, MaterialsRecolorOnlyTheirOwnRenderer) {
    Flag().GetTransform().SetPosition({0, 1});
    SpriteRenderer& flag = Flag();
    // Hue is in degrees: 120 turns red to green. In the last case half the saturation makes red
    // (1, 0.5, 0.5), and half the value makes that (0.5, 0.25, 0.25).
    const std::pair<Material, Color> cases[] = {
        {{.Kind = MaterialKind::Grayscale}, {0.3F, 0.3F, 0.3F}},
        {{.Kind = MaterialKind::FlatTint}, {1, 1, 1}},
        {{.Kind = MaterialKind::HueSaturationValue, .Hue = 120}, Green},
        {{.Kind = MaterialKind::HueSaturationValue, .Hue = -120}, Blue},
        {{.Kind = MaterialKind::HueSaturationValue, .Saturation = 0.5F, .Value = 0.5F}, {0.5F, 0.25F, 0.25F}},
    };
    for (const auto& [material, color] : cases) {
        flag.SetMaterial({"", std::make_shared<Material>(material)});
        EXPECT_THAT(At(-0.25, 0), Shows(color));
        // The flag above has no material of its own and must stay red while its neighbour changes.
        EXPECT_THAT(At(-0.25, 1), Shows(Red));
    }
}

TEST_F(DisplayTest, AStripScrollsInPlaceAndChangesSpeedWithoutAJump) {
    SpriteRenderer& strip = Flag(R"("Size": [2, 1], "ScrollSpeed": 0.5)");
    strip.SetMaterial({"", std::make_shared<Material>(Material{.Kind = MaterialKind::Scroll})});
    EXPECT_THAT(At(0.1F, 0), Shows(Red));
    Wait(0.5);
    // By now the strip has moved 0.5 * 0.5 = 0.25 to the right. Were the shift worked out as time
    // times the current speed, it would leap to 1, a whole repeat, and 0.1 would be red again.
    strip.SetScrollSpeed(2);
    EXPECT_THAT(At(0.1F, 0), Shows(Blue));
    EXPECT_THAT(At(0.4F, 0), Shows(Red));
    EXPECT_THAT(At(0.6F, 0), Shows(Red));
    EXPECT_THAT(At(1.1F, 0), Shows(Black));
}

TEST_F(DisplayTest, FineDetailIsAveragedAtEveryScale) {
    SpriteRenderer& stripes = Make<SpriteRenderer>();
    stripes.SetSprite(Assets::Require<Sprite>("test_stripes"));
    for (const float scale : {0.25F, 0.125F}) {
        stripes.GetTransform().SetLocalScale(scale);
        // At 128 pixels a unit these are the neighbouring columns 192, 193 and 194, which must
        // agree on the average however the stripes fall between them.
        for (const float x : {0.0F, 0.01F, 0.02F}) EXPECT_NEAR(At(x, 0).R, 0.75, 0.12) << scale;
    }
}

// Small pictures share textures; an enlarged one must still end in its own edge colour, not fade into
// whatever lies beside it.
TEST_F(DisplayTest, AnEnlargedPictureKeepsItsOwnColourToItsEdges) {
    Flag().GetTransform().SetLocalScale(2.5F);
    const Bitmap screen = display_.Capture();
    // The limit is low so that a faded edge pixel still counts as lit and is then caught by the
    // colour check.
    const auto lit = [](Color color) { return color.R + color.G + color.B > 0.05F; };
    const int middleRow = screen.Height / 2;
    int right = screen.Width - 1;
    while (right > 0 && !lit(screen.At(right, middleRow))) --right;
    int bottom = screen.Height - 1;
    while (bottom > 0 && !lit(screen.At(right - 1, bottom))) --bottom;
    // If nothing were lit the search would have run down to 0.
    ASSERT_GT(right, screen.Width / 2);
    EXPECT_THAT(screen.At(right, middleRow), Shows(Blue));
    EXPECT_THAT(screen.At(right - 1, bottom), Shows(Blue));
}

TEST_F(DisplayTest, ALayerCoversTheWorldClipsAndDrawsALiftedObjectThroughTheCamera) {
    Flag(R"("SortingLayer": "Foreground")");
    GameObject& canvas = GameObject::CreateRect("Canvas");
    GameObject& lifted = Flag("", &canvas).Owner();
    lifted.GetTransform().SetPosition({0, -1});
    canvas.Add<PaintedLayer>([&lifted](Painter& painter) {
        {
            // The scope ends the clip and the half alpha before the lifted object is drawn, which
            // would otherwise come out half transparent over the green.
            const Painter::Scope scope(painter);
            painter.ClipTo({{0, 0}, {384, 256}});
            painter.MultiplyAlpha(0.5F);
            painter.DrawRect({}, {{0, 0}, {384, 512}}, Green);
        }
        DrawObjects(painter, lifted);
    });
    EXPECT_THAT(At(-0.25, 0.25), Shows(Red));
    // Layer points count y upwards, so the clip keeps the lower half of the screen. There half
    // green over the red flag gives (0.5, 0.5, 0), while y 0.25 above stays plain red.
    EXPECT_THAT(At(-0.25, -0.25), Shows(Color{0.5F, 0.5F, 0}));
    EXPECT_THAT(At(-0.25, -1), Shows(Red));
}

TEST_F(DisplayTest, ASkeletonShowsItsSkinUnlessTheAnimationNamesAPart) {
    auto& arm = Make<SkeletonAnimation>();
    arm.SetData(Assets::Require<SkeletonData>("test_arm"), "cold");
    EXPECT_THAT(At(0.25, 0.4F), Shows(Blue));
    arm.SetAnimation("drop", false);
    EXPECT_THAT(At(-0.25, 0.4F), Shows(Red));
    Wait(0.25);
    // The part has moved down from about y 0.4, and its way there is left black.
    EXPECT_THAT(At(0.25, -1.4F), Shows(Blue));
    EXPECT_THAT(At(0.25, 0), Shows(Black));
}

TEST_F(DisplayTest, TextHasItsFaceInsideItsOutlineAtEveryScale) {
    GameObject& text = Build(R"({"Components": {"WorldText":
        {"Text": "<color=red>I", "Size": 200, "Outline": 24, "OutlineColor": "#00ff00"}}})");
    for (const float scale : {0.3F, 1.0F, 3.0F}) {
        text.GetTransform().SetLocalScale(scale);
        EXPECT_THAT(At(0, 0), Shows(Red));
        // The distances grow with the scale, so the same spots of the letter are read each time:
        // face, outline and background.
        EXPECT_THAT(At(0.2F * scale, 0), Shows(Green));
        EXPECT_THAT(At(0.36F * scale, 0), Shows(Black));
    }
}

TEST_F(DisplayTest, AWideSurfaceGetsBarsThatPointsAndPicturesLeaveOut) {
    Flag();
    display_.Resize({1000, 400});
    // The camera works with the Screen size, so it has to be told of the new one before At is
    // used.
    Screen::SetSize(display_.Size());
    EXPECT_EQ(display_.Size(), Vec2(300, 400));
    // The picture keeps its 3 : 4 shape, 300 x 400, with bars of (1000 - 300) / 2 = 350 pixels on
    // both sides. Surface x 350 is therefore screen x 0, and y turns over: 400 - 100 = 300.
    EXPECT_EQ(display_.ToScreen({350, 100}), Vec2(0, 300));
    EXPECT_THAT(At(0.25, 0), Shows(Blue));
    EXPECT_THAT(At(-1.45F, 0), Shows(Black));
    EXPECT_THROW(display_.SavePng("/no/such/folder/shot.png"), DisplayError);
}

// New pictures and letters are made while the frame is gathered: the first frame that draws them shows them,
// and a picture drawn at a new size shows at a size it already has until the next frame.
TEST_F(DisplayTest, AFrameLeavesNothingNewOutAndANewSizeFollowsAFrameLater) {
    SpriteRenderer& flag = Flag();
    Build(R"({"Components": {"WorldText": {"Text": "Fresh", "Size": 60}}})")
        .GetTransform()
        .SetPosition({0, 1});
    display_.Draw();
    EXPECT_TRUE(display_.IsComplete());
    flag.GetTransform().SetLocalScale(0.3F);
    // This frame still uses the picture at its old size and so is not complete; the one after it
    // has the new size.
    display_.Draw();
    EXPECT_FALSE(display_.IsComplete());
    display_.Draw();
    EXPECT_TRUE(display_.IsComplete());
    EXPECT_THAT(At(-0.07F, 0), Shows(Red));
    EXPECT_THAT(At(0.07F, 0), Shows(Blue));
}

TEST_F(DisplayTest, APictureThatCannotBeDecodedIsLeftOutWithOneErrorLine) {
    const auto flagFile = Assets::Require<Sprite>("test_flag")->File;
    const auto broken = std::filesystem::temp_directory_path() / "display_test_broken.png";
    {
        // The signature and the header of a good picture, then nonsense.
        std::ifstream good(flagFile, std::ios::binary);
        // A PNG's signature takes 8 bytes and its header chunk 25, so the size can still be read
        // and the failure comes with the decoding.
        std::string bytes(33, '\0');
        good.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        std::ofstream(broken, std::ios::binary) << bytes << std::string(400, '\0');
    }
    Flag();
    SpriteRenderer& renderer = Make<SpriteRenderer>();
    // The sprite is made by hand, without the assets. Its hash is that of the path, not of the
    // file's contents.
    renderer.SetSprite({"broken", std::make_shared<Sprite>(Sprite{.Name = "broken",
                                                                  .Size = {128, 128},
                                                                  .Pivot = {64, 64},
                                                                  .File = broken,
                                                                  .FileHash = hash_value(broken)})});
    renderer.GetTransform().SetPosition({0, 1.3F});
    EXPECT_THAT(At(-0.25F, 0), Shows(Red));
    EXPECT_THAT(At(0, 1.3F), Shows(Black));
    ExpectError("Cannot read the picture");
    // Draws the broken picture once more after its error has been looked for.
    display_.Capture();
    std::filesystem::remove(broken);
}

}  // namespace
}  // namespace Engine
