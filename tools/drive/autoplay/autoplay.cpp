/*
 * Plays the game turn by turn through a Driver, and can also move a save forward without playing.
 * A turn gives the first willing entry of Habits its gesture and lets the rest of half a second
 * pass; Autoplay, PlayUntilTappable and AutoplayUntil repeat turns until their own condition
 * holds. The first two also run a Stopwatch, which the game's events reset, and throw after ten
 * minutes without a gain. SkipTo and SkipTutorials change progress through the game's managers
 * instead, then restart. Times are game time from Time::Utc, not real time.
 */
#include "tools/drive/autoplay/autoplay.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "game/factory/belt/conveyor_belt.h"
#include "game/factory/generators/pralo_generator_manager.h"
#include "game/factory/helpers/mapped_config.h"
#include "game/factory/pibbles/pibbles_manager.h"
#include "game/factory/player/current_mode.h"
#include "game/factory/progression/progression_manager.h"
#include "game/factory/startup/pralo_loading_screen_manager.h"
#include "game/meta/navigation/navigation_hud.h"
#include "game/meta/prestige/progression_bar_dialog.h"
#include "game/meta/renovation/meta_tasks_manager.h"
#include "sdk/economy/transactions/item_transaction.h"
#include "sdk/foundation/tasks/tasks_manager.h"
#include "sdk/presentation/tutorials/tutorials_manager.h"
#include "tools/drive/autoplay/habits.h"
#include "tools/drive/driver.h"

namespace Drive {
namespace {

constexpr double SecondsPerTurn = 0.5;
constexpr double StuckAfterSeconds = 600;
constexpr double LongestLoad = 60;
constexpr const char* StuckShot = "autoplay-stuck.png";

int CurrentLevel() {
    // The manager counts from 0, so its 4 is level 5 here.
    return ProgressionManager::Instance()->GetCurrentProgressionLevelNumber() + 1;
}

/// Times one level after another, by what the game says has happened rather than by what was tapped.
class Stopwatch : private Object {
public:
    Stopwatch() {
        Count(GeneratorManager::OnPurchasedGenerator, GeneratorManager::OnAutomateGeneration,
              PraloGeneratorManager::OnConveyorBeltGeneratorSlotUnlocked, PibblesManager::OnPibbleLevelUp,
              TasksManager::OnTaskCollected, MetaTasksManager::OnTaskCompleted,
              ProgressionManager::OnAdvanceNextLevelStarted);
    }

    double SecondsWaited() const { return Time::Utc() - lastGain_; }

    LevelPacing Lap(int level) {
        // Gained closes the wait in progress first, so a level's last wait counts too, and moves
        // lastGain_ to now. With start_ at 100 and now at 400 the lap is 300 s, and start_ becomes
        // 400 for the next level.
        Gained();
        return {level, lastGain_ - std::exchange(start_, lastGain_), std::exchange(longestWait_, 0)};
    }

private:
    template <class... Events>
    void Count(Events&... events) {
        (events.Subscribe(static_cast<Object*>(this), [this] { Gained(); }), ...);
    }

    void Gained() {
        longestWait_ = std::max(longestWait_, SecondsWaited());
        lastGain_ = Time::Utc();
    }

    double start_ = Time::Utc();
    double lastGain_ = start_;
    double longestWait_ = 0;
};

/// Cuts its pause short, and answers true, as soon as `done` does.
bool TakeTurn(Driver& game, const std::function<bool()>& done = [] { return false; }) {
    const double start = Time::Utc();
    const auto belt = ConveyorBelt::Instance();
    if (belt && belt->IsInitialized()) {
        Hand hand(game);
        for (const Habit habit : Habits) {
            if (habit(hand)) break;
        }
    }
    // A gesture runs frames, so its time comes off the pause: after 0.2 s of tapping, 0.3 s are
    // left. After a gesture longer than the turn the rest is negative, and WaitUntil then asks
    // `done` once and runs no frame.
    return game.WaitUntil(done, SecondsPerTurn - (Time::Utc() - start));
}

bool HasFinished(int level) {
    // While the next floor loads the level does not count as finished, so its lap includes that
    // load. After the last level there is no next one to raise CurrentLevel, so the end panel
    // tells.
    if (!IsFloorReady()) return false;
    return CurrentLevel() > level || !FindNamed(ProgressionBarDialog::EndGamePanel()).empty();
}

void RequireLevel(int level, int highest) {
    if (level < 1 || level > highest) throw DriveError(fmt::format("the levels are 1 to {}", highest));
}

void GrantLevelRewards() {
    const auto progression = ProgressionManager::Instance();
    for (const auto& milestone : progression->GetCurrentProgressionModel()->Milestones) {
        // Milestones below the count of finished tasks are taken as paid out: with 3 tasks done,
        // indices 0 to 2 are skipped and 3 onwards granted.
        if (milestone->ProgressionIndex < progression->GetTasksCompletedInThisLevel()) continue;
        milestone->Reward->ApplyTransaction("TaskReward", false);
    }
    ItemTransaction(progression->TryGetCurrentLevelRewardItem(), 1).ApplyTransaction("AdvanceLevel", false);
}

void CompleteEarlierRenovations() {
    std::vector<int> completed;
    for (const MetaLevelModel& row : LoadConfigOrEmpty<std::vector<MetaLevelModel>>("MetaLevels")) {
        // Rows count levels from 0. At level 5 rows 0 to 3 pass, which are levels 1 to 4, so this
        // has to run after the level has advanced.
        if (row.Level + 1 < CurrentLevel())
            completed.insert(completed.end(), row.Tasks.begin(), row.Tasks.end());
    }
    PlayerManager::Instance()->SetPlayerData(MetaTasksManager::CompletedTasksKey,
                                             {JsonHelper::SerializeObject(completed), false},
                                             GameModeConstants::MAIN_GAME);
}

}  // namespace

std::string LevelPacing::ToString() const {
    return fmt::format("level {}: {:4.1f} minutes, longest wait {:3.0f} s", Level, Seconds / 60, LongestWait);
}

bool IsFloorReady() {
    const auto belt = ConveyorBelt::Instance();
    // While a soft reset is due the old floor may still be up, and it must not pass for the next
    // one.
    return belt && belt->IsInitialized() && !ProgressionManager::Instance()->IsSoftResetDue() &&
           !PraloLoadingScreenManager::Instance()->IsVisible();
}

void WaitForFloor(Driver& game) {
    if (!game.WaitUntil(IsFloorReady, LongestLoad)) throw DriveError("the floor does not load");
}

void Autoplay(Driver& game, int level, const std::function<void(const LevelPacing&)>& report) {
    WaitForFloor(game);
    // One higher than SkipTo allows, because the end of the game can be played to but not skipped
    // to.
    RequireLevel(level, ProgressionManager::Instance()->GetLastLevel() + 2);
    Stopwatch stopwatch;
    for (int playing = CurrentLevel(); playing < level; ++playing) {
        while (!HasFinished(playing)) {
            TakeTurn(game);
            if (stopwatch.SecondsWaited() < StuckAfterSeconds) continue;
            game.Shot(StuckShot);
            throw DriveError(fmt::format("stuck in level {}: see {}", playing,
                                         std::filesystem::absolute(StuckShot).string()));
        }
        const LevelPacing pacing = stopwatch.Lap(playing);
        if (report) report(pacing);
    }
}

void HearStory(Driver& game) {
    Hand hand(game);
    const double start = Time::Utc();
    // Waits before the first look, since a sequence may be about to start. The limit covers the
    // whole story, as nothing here resets `start`.
    do {
        game.Wait(SecondsPerTurn);
        if (Time::Utc() - start > StuckAfterSeconds) throw DriveError("the story does not end");
    } while (FollowStory(hand));
    game.Wait(SecondsPerTurn);
}

void LeaveHouse(Driver& game) {
    if (!MetaTasksManager::Instance()->IsMetaActive()) return;
    HearStory(game);
    NavigationHud::Instance()->SetNewState(NavigationHud::NavigationButtonState::WORKSHOP);
    game.Wait(SecondsPerTurn);
}

void PlayUntilTappable(Driver& game, std::string_view name) {
    constexpr int CalmTurns = 3;
    // A whole level may lie on the way, so only a long time without a gain gives up.
    Stopwatch stopwatch;
    // It takes three looks in a row, half a second apart, and one miss starts the count again.
    // Turns are played on a miss alone, so that no habit acts on the screen while `name` is there
    // to be tapped.
    for (int calm = 0; calm < CalmTurns;) {
        if (stopwatch.SecondsWaited() > StuckAfterSeconds)
            throw DriveError(fmt::format("{} cannot be tapped", name));
        calm = CanTap(name) ? calm + 1 : 0;
        if (calm == 0) {
            TakeTurn(game);
        } else {
            game.Wait(SecondsPerTurn);
        }
    }
}

bool AutoplayUntil(Driver& game, const std::function<bool()>& done, double seconds) {
    const double end = Time::Utc() + seconds;
    bool reached = done();
    while (!reached && Time::Utc() < end) reached = TakeTurn(game, done);
    return reached;
}

void SkipTutorials(Driver& game) {
    WaitForFloor(game);
    const auto tutorials = TutorialsManager::Instance();
    for (const TutorialHandler& tutorial : tutorials->Tutorials) {
        tutorials->SaveTutorialProgress(tutorial.TutorialId, tutorial.StageCount());
    }
    game.Restart();
    WaitForFloor(game);
}

void SkipTo(Driver& game, int level) {
    WaitForFloor(game);
    RequireLevel(level, ProgressionManager::Instance()->GetLastLevel() + 1);
    if (CurrentLevel() >= level) return;
    while (CurrentLevel() < level) {
        // Rewards are read from the current level, so they are granted before each advance. Going
        // from 2 to 4 pays out levels 2 and 3.
        GrantLevelRewards();
        ProgressionManager::Instance()->AdvanceNextProgressionLevel();
    }
    CompleteEarlierRenovations();
    // Or the tasks that were not handed out would be carried over.
    CurrentMode::SetCounter(ProgressionKeys::LastTaskId, ProgressionKeys::FirstTaskIsNext);
    // The next start wipes the floor and skips the tutorials, as after any advance that was cut short.
    game.Restart();
    WaitForFloor(game);
}

}  // namespace Drive
