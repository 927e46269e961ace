/*
 * Builds object trees from JSON and checks templates, references, error reports, scene loading,
 * rectangles and parenting. The fixture registers a small component, Lamp, and writes templates
 * and scenes into a temporary folder that serves as the asset root. Text goes in through Build or
 * a scene file, Describe binds its fields to the component, and the tests then read the finished
 * objects.
 */
#include <fstream>

#include "engine/core/fields.h"
#include "engine/core/types.h"
#include "engine/scene/binding.h"
#include "tests/support/engine_test.h"
#include "tests/support/temporary_folder.h"

using namespace Engine;

namespace {

// Has one field of each kind the tests need: number, colour, reference to another object's
// component, bindings and a template asset.
class Lamp final : public Component {
public:
    int Watts = 0;
    Color Tint;
    Ref<Lamp> Twin;
    Bindings Switch;
    Asset<Template> Spare;

    // The names given here are the keys the JSON must use; any other key is reported as an unknown
    // field.
    void Describe(Fields& fields) override {
        fields("Watts", Watts);
        fields("Tint", Tint);
        fields("Twin", Twin);
        fields("Switch", Switch);
        fields("Spare", Spare);
        // Makes Brighten callable by name from a binding, with the binding's "With" as its
        // argument.
        fields.Operation("Brighten", this, &Lamp::Brighten);
    }
    void Brighten(int by) { Watts += by; }
};

class SceneTest : public EngineTest {
protected:
    // Lamp must be registered before any JSON that names it is built. In the template Left refers
    // to Right and Right calls Left, so a copy with mixed-up references would show.
    SceneTest() {
        Types::RegisterComponents<Lamp>();
        Write("templates/pair.json", R"({"Children": [
            {"Name": "Left", "Components": {"Lamp": {"Watts": 40, "Twin": "Right"}}},
            {"Name": "Right", "Components": {"Lamp": {"Watts": 60, "Switch": {"Call": "Left.Brighten", "With": 5}}}}]})");
    }

    // The stream is closed before the roots are set, so the text is on disk by then. The temporary
    // folder is the sole root afterwards.
    void Write(const std::string& name, std::string_view text) {
        const std::filesystem::path path = folder_ / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
        Assets::SetRoots({folder_ / ""});
    }

    // Both the object and its Lamp must exist, as neither result is checked for null.
    static Lamp& LampAt(const GameObject& root, std::string_view path) {
        return *root.Find(path)->Get<Lamp>();
    }

private:
    TemporaryFolder folder_;
};

TEST_F(SceneTest, TemplatesNestAndEachCopyRefersToItsOwnParts) {
    // A null override removes the object. Hall has no Left any more, so the binding on its Right
    // that calls Left is overridden with an empty list.
    const GameObject& room = Build(R"({"Children": [
        {"Name": "Desk", "Template": "pair"},
        {"Name": "Bed", "Template": "pair", "Override": {"Left": {"Components": {"Lamp": {"Watts": 25}}}}},
        {"Name": "Hall", "Template": "pair", "Override": {"Left": null, "Right": {"Components": {"Lamp": {"Switch": []}}}}}]})");
    EXPECT_EQ(LampAt(room, "Bed/Left").Twin, &LampAt(room, "Bed/Right"));
    EXPECT_EQ(room.Find("Hall")->ChildCount(), 1);

    const GameObject& copy = room.Find("Bed")->Clone(nullptr);
    EXPECT_EQ(LampAt(copy, "Left").Twin, &LampAt(copy, "Right"));
    LampAt(copy, "Right").Switch.Invoke();
    // The copy's own Left goes from 25 to 25 + 5 = 30, and the one it was cloned from stays at 25.
    EXPECT_EQ(LampAt(copy, "Left").Watts, 30);
    EXPECT_EQ(LampAt(room, "Bed/Left").Watts, 25);
    EXPECT_EQ(LampAt(room, "Desk/Left").Watts, 40);
}

TEST_F(SceneTest, AMistakeIsReportedWithItsFileAndPlace) {
    // The members are pasted into the object Shelf, and the report is what must follow its place
    // in the file. "Left" is ambiguous in one case because two copies of the template lie below
    // the same object.
    const std::pair<std::string, std::string> cases[] = {
        {R"("Components": {"Lamp": {"Wats": 1}})", "Components.Lamp.Wats: no such field"},
        {R"("Components": {"Lamp": {"Watts": "many"}})", "Components.Lamp.Watts: expected a whole number"},
        {R"("Components": {"Lamp": {"Tint": "#12"}})", "Components.Lamp.Tint: \"#12\" is no colour"},
        {R"("Components": {"Lump": {}})", "Components.Lump: no such class"},
        {R"("Components": {"Lamp": {"Twin": "Nobody"}})",
         "Components.Lamp.Twin: no object is called \"Nobody\""},
        {R"("Components": {"Lamp": {"Twin": "Room"}})", "Components.Lamp.Twin: \"Room\" (Room) is no Lamp"},
        {R"("Components": {"Lamp": {"Switch": "Explode"}})", "Components.Lamp.Switch: nothing on"},
        {R"("Components": {"Lamp": {"Spare": "bulb"}})", "Components.Lamp.Spare: there is no \"bulb\""},
        {R"("Components": {"Lamp": {"Twin": "Left"}}, "Children": [{"Template": "pair"}, {"Template": "pair"}])",
         "Components.Lamp.Twin: \"Left\" could be"},
        {R"("Template": "pair", "Override": {"Middle": {}})", "Override.Middle: no object has that name"},
        {R"("Rect": {"Anchor": "Up"})", "Rect.Anchor: there is no anchor"},
        {R"("Childs": [])", "Childs: no such field"},
        {R"("Template": "loop")",
         "Template: templates/loop.json: Children[0].Template: \"loop\" includes itself"},
    };
    Write("templates/loop.json", R"({"Children": [{"Template": "loop"}]})");
    // A Ref turns false once its object is destroyed, so it can tell whether a load has cleared
    // the scene.
    const Ref<GameObject> old = &GameObject::Create("Old");
    for (const auto& [members, report] : cases) {
        Write("scenes/home.json",
              R"({"Objects": [{"Name": "Room", "Children": [{"Name": "Shelf", )" + members + "}]}]}");
        EXPECT_FALSE(Scenes::LoadNow("home"));
        ExpectError("scenes/home.json: Objects[Room].Children[Shelf]." + report);
    }
    // A failed load leaves the old scene untouched: Old is alive and nothing half built is left
    // beside it.
    EXPECT_TRUE(old);
    EXPECT_EQ(Scenes::Root().ChildCount(), 1);
}

TEST_F(SceneTest, ALoadWaitsForTheNextFrameAndSparesWhatIsKept) {
    Write("scenes/home.json", R"({"Objects": [{"Template": "pair"}]})");
    const Ref<GameObject> old = &GameObject::Create("Old");
    // Kept starts as a child of Old, so it has to outlive its own parent.
    const Ref<GameObject> kept = &GameObject::Create("Kept", old);
    kept->KeepAcrossScenes();
    Scenes::Load("home");
    // Load has only been asked for; the swap comes with the next frame.
    EXPECT_TRUE(old);
    Frames();
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    EXPECT_EQ(Scenes::ActiveName(), "home");
    EXPECT_EQ(Scenes::FindFirst<Lamp>()->Watts, 40);
}

TEST_F(SceneTest, RectanglesFollowTheirParent) {
    const GameObject& card = Build(R"({"Rect": {"Size": [400, 200]}, "Children": [
        {"Name": "Corner", "Rect": {"Anchor": "TopRight", "Position": [-10, -20], "Size": 50}},
        {"Name": "Bar", "Rect": {"Anchor": "BottomEdge", "Size": [0, 30], "Margin": [10, 0, 30, 0]}}]})");
    const RectTransform& corner = *card.Find("Corner")->GetRect();
    // The card reaches from (-200, -100) to (200, 100). Its top right corner moved by (-10, -20)
    // is (190, 80), and the square of 50 lies below and to the left of that.
    EXPECT_EQ(corner.WorldBounds(), (Rect{{140, 30}, {190, 80}}));

    card.GetRect()->SetSize({600, 200});
    card.GetRect()->SetLocalScale(2);
    EXPECT_EQ(corner.WorldBounds(), (Rect{{480, 60}, {580, 160}}));
    // The bar spans the card's width less its margins, from -300 + 10 = -290 to 300 - 30 = 270,
    // and stands 30 high from -100. The card's scale of 2 doubles these.
    EXPECT_EQ(card.Find("Bar")->GetRect()->WorldBounds(), (Rect{{-580, -200}, {540, -140}}));
}

TEST_F(SceneTest, ASiblingIndexIsClampedIntoTheRow) {
    GameObject& row = Build(R"({"Children": [{"Name": "A"}, {"Name": "B"}, {"Name": "C"}, {"Name": "D"}]})");
    const auto order = [&row] {
        std::string names;
        for (const GameObject* child : row.Children()) names += child->Name;
        return names;
    };
    // The index is the place in the finished row: B leaves, the others close up, and B goes in at
    // 2.
    row.Find("B")->SetSiblingIndex(2);
    EXPECT_EQ(order(), "ACBD");
    row.Find("D")->SetSiblingIndex(1);
    EXPECT_EQ(order(), "ADCB");
    row.Find("C")->SetSiblingIndex(99);
    EXPECT_EQ(order(), "ADBC");
    row.Find("B")->SetSiblingIndex(-5);
    EXPECT_EQ(order(), "BADC");
    row.Find("A")->SetAsLastSibling();
    EXPECT_EQ(order(), "BDCA");
    EXPECT_EQ(row.Find("C")->SiblingIndex(), 2);
}

TEST_F(SceneTest, ReparentingKeepsThePlaceAndSurvivesAScaleOfZero) {
    GameObject& object = Build(R"({"Position": [3, 4]})");
    // The local values are worked out anew to hold the world ones: x becomes (3 - 1) / -2 = -1 and
    // y becomes 4 / 2 = 2.
    object.SetParent(&Build(R"({"Position": [1, 0], "Scale": [-2, 2], "Depth": 5})"));
    EXPECT_EQ(object.GetTransform().Position(), Vec2(3, 4));
    EXPECT_EQ(object.GetTransform().WorldScale(), Vec2(1, 1));
    EXPECT_EQ(object.GetTransform().Depth(), 0);

    GameObject& flat = Build(R"({"Scale": 0})");
    // A scale of 0 cannot be divided out, so the local position (-1, 2) is kept as it is. It shows
    // again once the parent's scale is 1.
    object.SetParent(&flat);
    flat.GetTransform().SetLocalScale(1);
    EXPECT_EQ(object.GetTransform().Position(), Vec2(-1, 2));
    // The object is already a child of flat, so this would close a circle.
    EXPECT_THROW(flat.SetParent(&object), std::logic_error);
}

}  // namespace
