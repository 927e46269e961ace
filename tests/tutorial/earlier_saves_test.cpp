// A save holds, for each tutorial, a number that the list of stages of its day gave it. Lists that earlier
// versions of the game shipped are kept here, so that the numbers they saved go on meaning what they meant.
#include <algorithm>
#include <set>

#include "game/factory/progression/pralo_tutorials_manager.h"
#include "sdk/foundation/player/player_manager.h"
#include "sdk/presentation/tutorials/tutorials_events.h"
#include "tests/support/game_test.h"

namespace {

struct Stage {
    const char* Name;
    bool Milestone = false;
};

struct ShippedList {
    const char* Tutorial;
    std::vector<Stage> Stages;
};

/// Every list of stages that a version of the game shipped and that the present one has changed. A new
/// change to a list adds the list it replaces.
const std::vector<ShippedList>& EarlierLists() {
    static const std::vector<ShippedList> lists{
        // The first version, before the two locks.
        {"L2_00_AutomateStation",
         {{"L2_00_AutomateStation_00_Narrator"},
          {"L2_00_AutomateStation_00B_GrantCoins"},
          {"L2_00_AutomateStation_00C_TapOnUnlock", true},
          {"L2_00_AutomateStation_01_GrantCoins"},
          {"L2_00_AutomateStation_01B_TapOnPibble"},
          {"L2_00_AutomateStation_02_NarratorHide"},
          {"L2_00_AutomateStation_03_TapOnAutomateButton", true}}},
        // The first version, before the lock, and the one after it, where the lights were a milestone.
        {"L4_00_MetaIntro",
         {{"L4_00_MetaIntro_00_DarkRoom"},
          {"L4_00_MetaIntro_01_GrantCurrency"},
          {"L4_00_MetaIntro_02_TapOnRenovate"},
          {"L4_00_MetaIntro_03_TapOnCompleteTask", true},
          {"L4_00_MetaIntro_04_TurnLightOn", true}}},
        {"L4_00_MetaIntro",
         {{"L4_00_MetaIntro_00_DarkRoom"},
          {"L4_00_MetaIntro_01_GrantCurrency"},
          {"L4_00_MetaIntro_01B_LockContent"},
          {"L4_00_MetaIntro_02_TapOnRenovate"},
          {"L4_00_MetaIntro_03_TapOnCompleteTask", true},
          {"L4_00_MetaIntro_04_TurnLightOn", true}}},
    };
    return lists;
}

/// What a list writes: 0 on a reset, the number of the next stage at a milestone after which one is still to
/// come, the number of stages once the last milestone is done, and one more on a skip.
std::set<int> SavedNumbers(const std::vector<bool>& milestones) {
    const int count = static_cast<int>(milestones.size());
    const auto last = std::ranges::find(milestones.rbegin(), milestones.rend(), true);
    const int lastMilestone = last == milestones.rend() ? -1 : static_cast<int>(milestones.rend() - last) - 1;
    std::set<int> saved{0, count, count + 1};
    for (int stage = 0; stage < lastMilestone; ++stage) {
        if (milestones[stage]) saved.insert(stage + 1);
    }
    return saved;
}

std::vector<bool> MilestonesOf(const std::vector<TutorialStageModel>& stages) {
    std::vector<bool> milestones;
    for (const auto& stage : stages) milestones.push_back(stage.IsMilestone);
    return milestones;
}

class EarlierSavesTest : public GameTest {
protected:
    EarlierSavesTest() {
        TutorialsEvents::OnStageStarted.Subscribe(
            &listener_,
            [this](const std::string&, const TutorialStageModel& stage) { started_.push_back(stage.Name); });
    }

    static const TutorialHandler& Shipped(const std::string& tutorial) {
        const TutorialHandler* handler = PraloTutorialsManager::Instance()->GetTutorial(tutorial);
        if (handler == nullptr) throw std::runtime_error("no tutorial " + tutorial);
        return *handler;
    }

    /// As a save of the first version left it, once its player had finished the house's lesson.
    void LoadTheFirstVersionsProgress() {
        PlayerManager::Instance()->SetPlayerData(
            "tutorial_progress",
            DataUpdateModel(
                R"([{"TutorialId":"00_PlayComic","CurrentStage":1},{"TutorialId":"01_ProducePralo","CurrentStage":5},)"
                R"({"TutorialId":"02_UnlockGenerator","CurrentStage":11},{"TutorialId":"03_CompleteTask1","CurrentStage":7},)"
                R"({"TutorialId":"04_CompleteLevel","CurrentStage":3},{"TutorialId":"L2_00_AutomateStation","CurrentStage":7},)"
                R"({"TutorialId":"L2_01_PlayLevel","CurrentStage":9},{"TutorialId":"L3_00_UpgradeManager","CurrentStage":6},)"
                R"({"TutorialId":"L3_01_UpgradeStation","CurrentStage":6},{"TutorialId":"L3_02_CompleteLevel","CurrentStage":3},)"
                R"({"TutorialId":"L4_00_MetaIntro","CurrentStage":5},{"TutorialId":"L5_00_LearnOfflineGeneration"},)"
                R"({"TutorialId":"L8_EndComic"}])",
                false),
            GameModeConstants::MAIN_GAME);
        Restart();
    }

    std::vector<std::string> started_;
    /// Goes first, and its subscription with it.
    struct Listener : Engine::Object {};
    Listener listener_;
};

/// Where the present list goes on after the milestone that an earlier list had just saved: a restart past
/// the last milestone goes on nowhere, as the stages after it are for that moment only.
int PresentNumberAfter(const TutorialHandler& present, const std::string& milestone) {
    const auto found = std::ranges::find(present.Stages, milestone, &TutorialStageModel::Name);
    if (found == present.Stages.end() || !found->IsMilestone)
        throw std::runtime_error(milestone + " is no longer a milestone");
    const bool last = std::ranges::none_of(found + 1, present.Stages.end(), &TutorialStageModel::IsMilestone);
    return last ? present.StageCount() : static_cast<int>(found - present.Stages.begin()) + 1;
}

TEST_F(EarlierSavesTest, EveryNumberAnEarlierListSavedReadsAsWhatItStoodFor) {
    for (const ShippedList& earlier : EarlierLists()) {
        const TutorialHandler& present = Shipped(earlier.Tutorial);
        std::vector<bool> milestones;
        for (const Stage& stage : earlier.Stages) milestones.push_back(stage.Milestone);
        for (const int saved : SavedNumbers(milestones)) {
            SCOPED_TRACE(fmt::format("{} saved {}", earlier.Tutorial, saved));
            TutorialHandler reading = present;
            reading.LoadTutorialProgress({earlier.Tutorial, saved});
            if (saved >= std::ssize(earlier.Stages)) {
                EXPECT_TRUE(reading.IsCompleted());
                EXPECT_GE(reading.CurrentStageNumber(), reading.StageCount()) << "a stage would run again";
            } else if (saved == 0) {
                EXPECT_EQ(reading.CurrentStageNumber(), 0);
            } else {
                EXPECT_EQ(reading.CurrentStageNumber(),
                          PresentNumberAfter(present, earlier.Stages[saved - 1].Name));
            }
        }
    }
}

TEST_F(EarlierSavesTest, NoNumberReadAsAnEarlierOnesIsOneThatThePresentListSaves) {
    for (const TutorialHandler& present : PraloTutorialsManager::Instance()->Tutorials) {
        if (present.EarlierSaves.empty()) continue;
        SCOPED_TRACE(present.TutorialId);
        EXPECT_TRUE(std::ranges::any_of(EarlierLists(), [&](const auto& list) {
            return list.Tutorial == present.TutorialId;
        })) << "the list that these numbers come from is not kept above";
        const std::set<int> saved = SavedNumbers(MilestonesOf(present.Stages));
        for (const auto& renumbered : present.EarlierSaves) {
            EXPECT_FALSE(saved.contains(renumbered.Saved)) << renumbered.Saved;
        }
    }
}

// The lights of the house's lesson are not asked for again, and on the floor after it the lesson needs no
// forcing, so nothing reports it as skipped.
TEST_F(EarlierSavesTest, AHouseLessonFinishedInTheFirstVersionStaysFinished) {
    SkipTo(4);
    LoadTheFirstVersionsProgress();
    EXPECT_TRUE(PraloTutorialsManager::Instance()->IsCompleted("L4_00_MetaIntro"));
    game_.Wait(2);
    EXPECT_THAT(started_, testing::Not(testing::Contains("L4_00_MetaIntro_04_TurnLightOn")));

    SkipTo(5);
    ASSERT_FALSE(game_.Logged("forced complete"));
    LoadTheFirstVersionsProgress();
    EXPECT_FALSE(game_.Logged("forced complete"));
    EXPECT_TRUE(PraloTutorialsManager::Instance()->IsCompleted("L4_00_MetaIntro"));
}

}  // namespace
