// Level progress and leagues, which Pralo Factory does not use, in a start-up of their own.
#include "sdk/foundation/leagues/league_manager.h"
#include "sdk/foundation/progress/progress_manager.h"
#include "tests/support/fake_cloud.h"
#include "tests/support/sdk_test.h"

using namespace TalwickSdk;
using GameModeConstants::MAIN_GAME;

namespace {

// Managers is set in the constructor because StartSdk, called in each test, has to find the other
// template already chosen.
class LeagueGameTest : public SdkTest {
protected:
    LeagueGameTest() { Managers = R"({"Template": "league_game_managers"})"; }

    static ProgressManager& Progress() { return *ProgressManager::Instance(); }
};

// World 2 is not listed under worlds and comes into being through its levels alone. It has no
// prerequisites and so is open, and its levels keep the order of the data, 7 before 3.
TEST_F(LeagueGameTest, LevelsFindTheirWorldsAndLocks) {
    StartSdk(
        R"({"worlds": [{"WorldId": 1, "Prereqs": [{"$type": "FlagPrereq", "Key": "open", "Value": true, "Comparison": "eq"}]}],
                 "world_levels": [{"WorldId": 2, "LevelId": 7}, {"WorldId": 1, "LevelId": 1}, {"WorldId": 2, "LevelId": 3}]})");
    ASSERT_EQ(Progress().GetAllWorlds().size(), 2U);
    EXPECT_EQ(Progress().GetAllWorlds()[1].Levels.at(0).LevelId, 7);
    EXPECT_EQ(Progress().GetAllWorlds()[1].Levels.at(1).LevelId, 3);
    EXPECT_FALSE(Progress().IsWorldLocked(2) || Progress().IsLevelLocked(1, 1));
    // What doesn't exist counts as locked: there is no world 9, and level 7 belongs to world 2,
    // not world 1.
    EXPECT_TRUE(Progress().IsWorldLocked(1) && Progress().IsWorldLocked(9) && Progress().IsLevelLocked(1, 7));
    Player().SetFlag("open", true, MAIN_GAME);
    EXPECT_FALSE(Progress().IsWorldLocked(1));
}

// The lower score of 40 comes second and must not replace 50. Reading after a restart shows that
// the scores were stored; a level never played gives 0.
TEST_F(LeagueGameTest, TheBestScoreIsKept) {
    StartSdk("{}");
    Progress().SetLevelProgress(1, 2, 50);
    Progress().SetLevelProgress(1, 2, 40);
    Progress().SetLevelProgress(0, 0, 5);
    RestartSdk();
    EXPECT_EQ(Progress().GetLevelProgress(1, 2).Score, 50);
    EXPECT_EQ(Progress().GetLevelProgress(0, 0).Score, 5);
    EXPECT_EQ(Progress().GetLevelProgress(1, 3).Score, 0);
}

TEST_F(LeagueGameTest, ACappedLeagueTakesSevenInTenAndAStoredOneIsKept) {
    const auto cloud = std::make_shared<FakeCloud>();
    Platform::Cloud::Install(cloud);
    StartSdk(R"({"leagues": {"Tiers": [{"MaxPlayers": 10}]}})");
    ILeagueService& leagues = LeagueManager::Instance()->LeagueService();
    int joined = 0;
    for (int start = 0; start < 1000; ++start) {
        leagues.InitLeagues();
        cloud->AnswerQuery({}, {Json::Parse(R"({"Id": 4, "Players": 1})")});
        joined += leagues.PlayerLeague() ? 1 : 0;
    }
    // With a chance of 0.7 the count over 1000 tries has a standard deviation of about 14.5, so a
    // margin of 50 is over three deviations and chance seldom fails the test.
    EXPECT_NEAR(joined, 700, 50);

    // Emptied so that a further query would fill it again. It is still empty at the end, so the
    // stored league was taken without asking the cloud.
    cloud->AnswerQuery = nullptr;
    Player().SetPlayerData("League", {R"({"LeagueId": "old"})", false}, MAIN_GAME);
    leagues.InitLeagues();
    EXPECT_EQ(leagues.PlayerLeague().value().LeagueId, "old");
    EXPECT_FALSE(cloud->AnswerQuery);
}

}  // namespace
