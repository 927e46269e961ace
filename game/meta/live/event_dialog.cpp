/*
 * Decides which limited-time event the player sees, shows its state and prizes, and carries out
 * the actions on it. EventToShow picks the event and Refresh draws the panel from it, once when
 * the panel opens and again when its timer runs out. Levels and prizes share an index that starts
 * at 0, so the highest finished level both ticks the tiles and bounds what Collect pays. That
 * level is a player counter kept per event, while the prizes and the number of levels come from
 * configuration.
 */
#include "game/meta/live/event_dialog.h"

#include "engine/core/fields.h"
#include "engine/ui/text.h"
#include "game/factory/helpers/mapped_config.h"
#include "game/factory/progression/progression_models.h"
#include "game/meta/live/reward_tile.h"
#include "game/meta/reveal/reward_utils.h"
#include "sdk/economy/transactions/transactions.h"
#include "sdk/foundation/player/player_manager.h"
#include "sdk/foundation/scenes/talwick_scene_manager.h"
#include "sdk/presentation/localization/localization.h"
#include "sdk/presentation/panels/panels_events.h"
#include "sdk/presentation/widgets/timer_label.h"

namespace {

using PrizeList = std::vector<std::shared_ptr<ITransaction>>;

bool AtHome() {
    return GameModeManager::CurrentGameMode() == GameModeConstants::MAIN_GAME;
}

bool HasEnded(const LimitedTimeEventModel& event) {
    return LimitedTimeEventsManager::Instance()->GetTimeUntilEventEnds(event) <= 0;
}

PrizeList PrizesOf(const LimitedTimeEventModel& event) {
    auto prizes = LoadConfigOrEmpty<PrizeList>(event.Name + "_prizes");
    // Null entries go, so that callers can dereference whatever prize they index.
    std::erase(prizes, nullptr);
    return prizes;
}

/// Counted from 0; -1 when there is none.
int LastLevelFinished(const LimitedTimeEventModel& event) {
    return PlayerManager::Instance()->GetCounterForSpecificEvent(CountersConstants::LTE_MAX_LEVEL_REACHED,
                                                                 event.Id(), -1);
}

/// The event's own floors, from the progression table that it plays instead of the main game's.
std::ptrdiff_t LevelCount(const LimitedTimeEventModel& event) {
    const auto mapped = event.Configurations.find("progression");
    // An event that maps no table of its own falls back to the key "progression".
    const std::string key = mapped != event.Configurations.end() ? mapped->second : "progression";
    return std::ssize(LoadConfigOrEmpty<std::vector<ProgressionModel>>(key));
}

bool EveryLevelFinished(const LimitedTimeEventModel& event) {
    // With 5 levels the last is number 4, and 4 + 1 >= 5. With none finished the sum is -1 + 1 =
    // 0, which falls short of any table that has a level in it; an empty table counts as finished.
    return LastLevelFinished(event) + 1 >= LevelCount(event);
}

std::string DescriptionKey(const LimitedTimeEventModel& event) {
    return EveryLevelFinished(event) ? "Event_Finished" : "Event_Description_" + event.Name;
}

}  // namespace

const LimitedTimeEventModel* EventDialog::EventToShow() {
    const LimitedTimeEventsManager& events = *LimitedTimeEventsManager::Instance();
    // Away from home the clock and the lock are not consulted, so the panel can still show an
    // active event whose time ran out during play.
    if (!AtHome()) return events.ActiveEvent();
    if (const auto waiting = events.GetEventsNotCollected(); !waiting.empty()) return waiting.front();
    return events.GetTimeUntilActiveEventEnds() > 0 && !events.AreEventsLocked() ? events.ActiveEvent()
                                                                                 : nullptr;
}

bool EventDialog::WantsAttention(const LimitedTimeEventModel& event) {
    return HasEnded(event) || !PlayerManager::Instance()->GetFlagForSpecificEvent(
                                  FlagsConstants::ALREADY_PLAYED_EVENT, event.Id());
}

void EventDialog::Describe(Fields& fields) {
    fields("TitleLabel", TitleLabel);
    fields("DescriptionLabel", DescriptionLabel);
    fields("TimeLeft", TimeLeft);
    fields("Prizes", Prizes);
    fields("EnterButton", EnterButton);
    fields("LeaveButton", LeaveButton);
    fields("CollectButton", CollectButton);
    fields.Operation("Enter", this, &EventDialog::Enter);
    fields.Operation("Leave", this, &EventDialog::Leave);
    fields.Operation("Collect", this, &EventDialog::Collect);
}

void EventDialog::Refresh() {
    const LimitedTimeEventModel* event = EventToShow();
    // False for a missing event as well, so the uses of *event that it guards never dereference
    // null.
    const bool running = event != nullptr && !HasEnded(*event);
    // Once every level is done, the fair's floor has nothing left to win, so it is not offered again.
    EnterButton->SetActive(AtHome() && running && !EveryLevelFinished(*event));
    LeaveButton->SetActive(!AtHome());
    CollectButton->SetActive(AtHome() && event != nullptr && !running);
    TimeLeft->Owner().SetActive(running);
    DescriptionLabel->SetText(Localization::Get(running ? DescriptionKey(*event) : "Event_Over"));
    if (event == nullptr) return;

    TitleLabel->SetText(Localization::Get("Event_Title_" + event->Name));
    const PrizeList prizes = PrizesOf(*event);
    for (int level = 0; level < std::ssize(Prizes); ++level) {
        // Tiles beyond the prize list get null, which hides them. If level 1 is the last one
        // finished, tiles 0 and 1 are ticked; at -1 none is.
        Prizes[level]->Show(level < std::ssize(prizes) ? prizes[level].get() : nullptr,
                            level <= LastLevelFinished(*event));
    }
    // Only a running event gets a countdown. When it ends, Refresh runs again and picks the event
    // afresh.
    if (!running) return;
    // One second more, since an event is only over when its last second has passed.
    TimeLeft->StartTimer(LimitedTimeEventsManager::Instance()->GetTimeUntilEventEnds(*event) + 1,
                         Guarded([this] { Refresh(); }));
}

void EventDialog::Enter() {
    // Tested again, because the button shows the state at the last Refresh and the event may have
    // ended since.
    if (!AtHome() || LimitedTimeEventsManager::Instance()->GetTimeUntilActiveEventEnds() <= 0) return;
    GameModeManager::ChangeToLimitedTimeEvent(TalwickSceneManager::GetActiveScene());
}

void EventDialog::Leave() {
    if (!AtHome()) GameModeManager::ChangeToMainGame(TalwickSceneManager::GetActiveScene());
}

void EventDialog::Collect() {
    // Pays the first event that waits, which is also the one that EventToShow prefers at home.
    const auto waiting = LimitedTimeEventsManager::Instance()->GetEventsNotCollected();
    if (!AtHome() || waiting.empty()) return;
    const LimitedTimeEventModel& event = *waiting.front();
    const PrizeList prizes = PrizesOf(event);
    TransactionResultModel result;
    // Both bounds matter: if level 3 is the last one finished and only 2 prizes are configured,
    // prizes 0 and 1 are paid. At -1 nothing is paid, yet the flag below is still set.
    for (int level = 0; level <= LastLevelFinished(event) && level < std::ssize(prizes); ++level) {
        result.Union(prizes[level]->ApplyTransaction("EventReward", true));
    }
    PlayerManager& player = *PlayerManager::Instance();
    // Set after the prizes are applied and before the save, so that the save covers both.
    player.SetFlagForSpecificEvent(FlagsConstants::LTE_REWARDS_COLLECTED, true, event.Id());
    player.SaveLocalFileInBackground();
    PanelsEvents::Back();
    RewardUtils::ShowRevealPanel(result, {}, PanelBehavior::ClearStack);
}
