/*
 * Checks how gameplay modifiers combine, and how they are taken away again. Modifiers go in
 * through the manager, which lists what is applied, and end up as factors in the shared tables of
 * GeneratorModifiersModel. Tests read the outcome from those tables or from the prices and
 * intervals that depend on them.
 */
#include "economy_test.h"

namespace {

using ModifiersTest = EconomyTest;

GeneratorModifiersModel& Tables() {
    return *GeneratorModifiersModel::Instance();
}

// Within a group, what exceeds 1 is added up: 1.5 twice gives 1 + 0.5 + 0.5 = 2, not 2.25. Groups
// then multiply, so the steps are 2, 2 * 1.5, 2 * 2 and 2 * 2 * 3.
TEST_F(ModifiersTest, GroupsAddUpWithinAndMultiplyBetween) {
    Start();
    const auto inA = Modifier<AllGeneratorBonusMultiplier>(1.5, "A");
    const std::pair<std::shared_ptr<GameplayModifierModel>, double> steps[] = {
        {Modifier<AllGeneratorBonusMultiplier>(2), 2},
        {inA, 3},
        {inA, 4},
        {Modifier<AllGeneratorBonusMultiplier>(3, "B"), 12}};
    for (const auto& [modifier, result] : steps) {
        Modifiers().ApplyGameplayModifier(modifier);
        EXPECT_EQ(OutputFactor(), result);
    }

    // The modifier was applied twice and one call removes one application, which leaves 2 * 1.5 *
    // 3 = 9.
    Modifiers().RemoveGameplayModifier(inA);
    EXPECT_EQ(OutputFactor(), 9);
    Modifiers().RemoveAllGameplayModifiers();
    EXPECT_EQ(OutputFactor(), 1);
}

TEST_F(ModifiersTest, AGroupThatReachesZeroIsDropped) {
    Start();
    const auto half = Modifier<AllGeneratorCostMultiplier>(0.5, "sale");
    const auto twice = Modifier<AllGeneratorCostMultiplier>(2, "sale");
    // Two halves bring the group to 1 - 0.5 - 0.5 = 0. The table reports that 0, but prices ignore
    // it.
    Modifiers().ApplyGameplayModifiers(GameplayModifiers{half, half});
    EXPECT_EQ(Tables().AllGeneratorCostMultiplierByGroup.Result(), 0);
    EXPECT_EQ(Generators().GetGeneratorUpgradeCost("Mill")->Amount, 100) << "a factor of 0 on all is ignored";

    Modifiers().ApplyGameplayModifier(twice);
    // Applying twice lifts the group from 0 to 1, and removing it leads back to 0, which drops the
    // entry. The removal of half then finds no group and logs that.
    Modifiers().RemoveGameplayModifier(twice);
    EXPECT_FALSE(Tables().AllGeneratorCostMultiplierByGroup.Entries().contains("sale"));
    Modifiers().RemoveGameplayModifier(half);
    EXPECT_TRUE(Logged("it doesn't seem to be added"));
}

// The null entry is skipped. Modifiers without a group multiply, giving 2 * 2 * 5 = 20. A clone
// has the same values and tag but is another object, so removing it changes nothing, while the tag
// removes both applications at once.
TEST_F(ModifiersTest, RemovalGoesByIdentityOrTag) {
    Start();
    const auto tagged = Modifier<AllGeneratorBonusMultiplier>(2);
    tagged->Tag = "Boost";
    Modifiers().ApplyGameplayModifiers(
        GameplayModifiers{tagged, nullptr, tagged, Modifier<AllGeneratorBonusMultiplier>(5)});

    Modifiers().RemoveGameplayModifier(tagged->Clone());
    EXPECT_EQ(OutputFactor(), 20);
    Modifiers().RemoveGameplayModifiersWithTag("Boost");
    EXPECT_EQ(OutputFactor(), 5);
    EXPECT_EQ(Modifiers().AppliedModifiers().size(), 1);
}

TEST_F(ModifiersTest, ASpecificModifierNeedsNames) {
    Start();
    const auto faster = Modifier<SpecificGeneratorTimeMultiplier>(4);
    faster->Apply();
    EXPECT_TRUE(Logged("Unable to apply GameplayModifier 'SpecificGeneratorTimeMultiplier'. Null list"));

    // The empty name is left out, so the table gets one entry. Mill goes from 2 to 0.5 seconds,
    // and Oven keeps its 4.
    faster->GeneratorNames = std::vector<std::string>{"Mill", ""};
    Modifiers().ApplyGameplayModifier(faster);
    EXPECT_EQ(Tables().SpecificGeneratorsTimeMultipliersByGroup.size(), 1);
    EXPECT_EQ(Generators().GetProductionInterval(Config("Mill"), false), 0.5);
    EXPECT_EQ(Generators().GetProductionInterval(Config("Oven"), false), 4);
}

// Three charms double the output three times: 2 * 2 * 2 = 8. The restart has to rebuild this from
// the saved items without applying them twice.
TEST_F(ModifiersTest, EveryUnitOfAnItemAppliesAlsoAfterARestart) {
    Start();
    Grant("charm", 3);
    EXPECT_EQ(OutputFactor(), 8);
    Reopen(0);
    EXPECT_EQ(OutputFactor(), 8);
}

}  // namespace
