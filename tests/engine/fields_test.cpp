/*
 * Reads and writes small records as JSON through their Describe methods, which name each member
 * once for both directions. Polymorphic records are found by the "$type" tag among the classes the
 * fixture registers. One test checks a whole round trip, the other the message and place of each
 * refusal.
 */
#include "engine/core/fields.h"

#include <gmock/gmock.h>

#include "engine/core/ordered_map.h"
#include "engine/core/types.h"

using namespace Engine;

namespace {

enum class Flavour { Plain, Lemon };

struct Bake : Described {
    std::int64_t Grams = 0;
    void Describe(Fields& fields) override { fields("Grams", Grams); }
};

struct Cake final : Bake {
    Flavour Taste = Flavour::Plain;
    void Describe(Fields& fields) override {
        // The base goes first, so its members also come first in the written JSON.
        Bake::Describe(fields);
        fields("Taste", Taste);
    }
};

struct Spoon final : Described {};

struct Tray {
    int Shelf = 3;
    std::vector<std::shared_ptr<Bake>> Bakes;
    OrderedMap<std::string, Json> Notes;

    void Describe(Fields& fields) {
        fields("Shelf", Shelf);
        fields("Bakes", Bakes);
        fields("Notes", Notes);
    }
};

class FieldsTest : public testing::Test {
protected:
    FieldsTest() { Types::RegisterRecords<Cake, Spoon>("Oven.", "Kitchen"); }
};

TEST_F(FieldsTest, RecordsKeepTheirClassOrderAndEveryDigit) {
    // With SkipDefaults a zero counts as absent both ways: "Shelf": 0 leaves the initial 3 in
    // place when read, and the 3 is written since it is not zero, while the Cake's Grams of 0 is
    // left out.
    constexpr JsonOptions Lean{.SkipDefaults = true};
    const auto tray = FromJson<Tray>(Json::Parse(R"({"Shelf": 0, "Unknown": 1,
        "Bakes": [{"Grams": -9223372036854775808}, {"Taste": "Lemon", "$type": "Cake"}],
        "Notes": {"z": "a\n\"b\"", "a": {"$type": "Oven.Cake, Kitchen", "Grams": 2}, "m": 0.1}})"),
                                     Lean);
    EXPECT_EQ(tray.Notes.at("a").AsRecord<Cake>()->Grams, 2);
    EXPECT_EQ(
        ToJson(tray, Lean).Dump(),
        R"({"Shelf":3,"Bakes":[{"Grams":-9223372036854775808},{"$type":"Oven.Cake, Kitchen","Taste":1}],)"
        R"("Notes":{"z":"a\n\"b\"","a":{"$type":"Oven.Cake, Kitchen","Grams":2},"m":0.1}})");
    // A copy that shared its records would show the same pointer here.
    EXPECT_NE(DeepCopy(tray).Notes.at("a").AsRecord(), tray.Notes.at("a").AsRecord());
}

TEST_F(FieldsTest, BadInputIsRefusedWithItsPlace) {
    // Messages about a member start with its path. The last two inputs fail while the text is
    // parsed, before there is a member to name; the 100000 brackets must end in an error and not
    // exhaust the stack.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Bakes": [{}, {"$type": "Spoon"}]})", "Bakes[1]: Spoon is no Bake"},
        {R"({"Bakes": [{"$type": "Cake, Garage"}]})", "Bakes[0]: unknown type"},
        {R"({"Bakes": [{"$type": "Cake", "Taste": "Mud"}]})",
         "Bakes[0].Taste: \"Mud\" is none of Plain, Lemon"},
        {R"({"Shelf": 3000000000})", "Shelf: 3000000000 is out of range"},
        {R"({"Shelf": 1.5})", "Shelf: expected a whole number"},
        {R"({"Shelf": 1)", "line 1"},
        {std::string(100000, '['), "nested too deeply"},
    };
    for (const auto& entry : cases) {
        EXPECT_THAT([&] { FromJson<Tray>(Json::Parse(entry.first)); },
                    testing::ThrowsMessage<JsonError>(testing::HasSubstr(entry.second)));
    }
}

}  // namespace
