/*
 * Checks how worlds and levels are built from configuration, locked by prerequisites and scored,
 * and when the player is asked for a rating. Both tests share one configuration, act through a
 * loaded manager, then restart and load it again to prove that the outcome lives in the player
 * record.
 */
#include "sdk/foundation/progress/progress_manager.h"
#include "sdk/foundation/rate_us/rate_us_manager.h"
#include "tests/support/sdk_test.h"

using namespace TalwickSdk;
using namespace GameModeConstants;

namespace {

class ProgressTest : public SdkTest {
protected:
    ProgressTest() {
        // World 2 has no entry of its own and exists through its levels alone. Its levels are
        // listed around the one of world 1, so grouping and order cannot come from adjacency.
        StartSdk(R"({
          "rate_us": {"ShowPrereqs": [{"$type": "TalwickSdk.CounterPrereq", "Key": "wins", "Amount": 2}]},
          "worlds": [{"WorldId": 1, "Prereqs": [{"$type": "TalwickSdk.CounterPrereq", "Key": "wins", "Amount": 2}]}],
          "world_levels": [{"WorldId": 2, "LevelId": 1}, {"WorldId": 1, "LevelId": 1}, {"WorldId": 2, "LevelId": 2,
            "Prereqs": [{"$type": "TalwickSdk.FlagPrereq", "Key": "key", "Value": true}]}]})");
    }
};

TEST_F(ProgressTest, WorldsTakeTheirLevelsInOrderAndKeepTheBestScore) {
    ProgressManager& progress = Load<ProgressManager>();
    ASSERT_EQ(progress.GetAllWorlds().size(), 2U);
    EXPECT_EQ(progress.GetAllWorlds()[1].WorldId, 2);
    const auto* second = progress.GetAllLevelsForWorld(2);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(second->size(), 2U);
    EXPECT_EQ((*second)[1].LevelId, 2);
    EXPECT_EQ(progress.GetAllLevelsForWorld(1)->size(), 1U);

    EXPECT_TRUE(progress.IsWorldLocked(1));
    EXPECT_FALSE(progress.IsWorldLocked(2));
    // World 3 and level 3 of world 2 are not configured, and unknown counts as locked.
    EXPECT_TRUE(progress.IsWorldLocked(3));
    EXPECT_TRUE(progress.IsLevelLocked(2, 2));
    EXPECT_TRUE(progress.IsLevelLocked(2, 3));
    Player().SetCounter("wins", 2, MAIN_GAME, false);
    Player().SetFlag("key", true, MAIN_GAME);
    EXPECT_FALSE(progress.IsWorldLocked(1));
    EXPECT_FALSE(progress.IsLevelLocked(2, 2));

    progress.SetLevelProgress(1, 2, 50);
    const std::string stored = Player().GetFromPlayerData("progress", MAIN_GAME);
    // A lower score must leave the stored text identical, not just the score.
    progress.SetLevelProgress(1, 2, 40);
    EXPECT_EQ(Player().GetFromPlayerData("progress", MAIN_GAME), stored);
    EXPECT_EQ(progress.GetLevelProgress(1, 2).Score, 50);

    RestartSdk();
    ProgressManager& again = Load<ProgressManager>();
    EXPECT_EQ(again.GetLevelProgress(1, 2).Score, 50);
    EXPECT_EQ(again.GetAllWorldsProgress().size(), 1U);
}

TEST_F(ProgressTest, ThePlayerIsAskedToRateOnlyUntilAnswering) {
    RateUsManager& rateUs = Load<RateUsManager>();
    // True although wins is still 0: the ShowPrereqs are handed out in the model and not judged
    // here. Once an answer is stored, a restart no longer fills the model.
    EXPECT_TRUE(rateUs.NeedToRate());
    ASSERT_TRUE(rateUs.RateUsModel);
    EXPECT_EQ(rateUs.RateUsModel->ShowPrereqs.size(), 1U);
    rateUs.SetRateStatus(RateUsConstants::RATED);
    EXPECT_FALSE(rateUs.NeedToRate());

    RestartSdk();
    RateUsManager& again = Load<RateUsManager>();
    EXPECT_FALSE(again.NeedToRate());
    EXPECT_FALSE(again.RateUsModel);
    EXPECT_EQ(Player().GetCounter("RateUs", MAIN_GAME), RateUsConstants::RATED);
}

}  // namespace
