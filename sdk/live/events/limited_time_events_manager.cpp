/*
 * Chooses the first configured event whose prerequisites hold and keeps it as activeEvent_, a
 * pointer into config_.Events. StartLoading reads the configuration, makes the choice and then
 * prunes old player data, in that order. After that the game mode drives the work: entering an
 * event's mode reports the first entry and starts a routine that polls for the end, and returning
 * to the main game stops it. The questions about time all go through TimeUntil, which reads the
 * dates out of an event's prerequisites.
 */
#include "sdk/live/events/limited_time_events_manager.h"

#include "sdk/foundation/analytics/analytics_manager.h"
#include "sdk/foundation/helpers/config_helper.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/foundation/helpers/time_helper.h"
#include "sdk/foundation/player/player_manager.h"
#include "sdk/foundation/prerequisites/prerequisites.h"
#include "sdk/foundation/scenes/talwick_scene_manager.h"

namespace TalwickSdk {
namespace {

constexpr double EndCheckSeconds = 5;
// The same number also comes up one second after a real moment, so callers compare with zero and
// do not test for equality.
constexpr std::int64_t NoTime = -1;
constexpr int NoLevel = -1;

/// Seconds until the date of the event's first TimePrereq with that comparison.
std::optional<std::int64_t> TimeUntil(const LimitedTimeEventModel& event, std::string_view comparison) {
    for (const auto& prerequisite : event.Prerequisites) {
        const auto* time = dynamic_cast<const TimePrereq*>(prerequisite.get());
        if (time == nullptr || time->Comparison != comparison) continue;

        const auto date = TimeHelper::ParseDate(time->Date);
        // The first entry with the comparison decides. If its date cannot be parsed the search
        // ends, even when a later entry has a good one.
        if (!date) break;
        return TimeHelper::GetTimeRemainingUntilEvent(TimeHelper::ToUnixTime(*date));
    }
    return std::nullopt;
}

bool InMainGame() {
    return GameModeManager::CurrentGameMode() == GameModeConstants::MAIN_GAME;
}

}  // namespace

std::string LimitedTimeEventsManager::MapKey(const std::string& key) {
    const auto events = Instance();
    return events ? events->GetConfigurationMapping(key, true) : key;
}

void LimitedTimeEventsManager::OnEnable() {
    LoadableSingleton::OnEnable();
    WhileEnabled(GameModeManager::OnGameModeChanged, &LimitedTimeEventsManager::GameModeChanged);
}

void LimitedTimeEventsManager::StartLoading() {
    // Cleared before config_ is replaced, because it points into the old list.
    activeEvent_ = nullptr;
    config_ = ConfigHelper::LoadConfig<LimitedTimeEventsModel>("events").value_or(LimitedTimeEventsModel{});
    // Must run before the pruning, which measures age from the active event.
    CheckActiveEvent();
    SeeIfShouldPruneEvents();
    // A scene that loads inside the event has missed the change of mode.
    if (!InMainGame()) WatchForEnd();
    FinishedLoading(true);
}

void LimitedTimeEventsManager::CheckActiveEvent() {
    // Configuration order settles which event wins when several are open. The pointer kept here is
    // into config_.Events, so adding, removing or reordering events afterwards would invalidate
    // it.
    const auto open = std::ranges::find_if(config_.Events, PrerequisiteHelper::CheckPrerequisites,
                                           &LimitedTimeEventModel::Prerequisites);
    activeEvent_ = open != config_.Events.end() ? &*open : nullptr;
}

void LimitedTimeEventsManager::SeeIfShouldPruneEvents() {
    // Between events the next one serves as the reference. With neither, nothing is pruned.
    const LimitedTimeEventModel* reference = activeEvent_ != nullptr ? activeEvent_ : GetUpcomingEventModel();
    if (reference == nullptr || reference->Number == LimitedTimeEventModel::NoNumber) return;

    std::erase_if(PlayerManager::Instance()->GetAllPlayerInfoModels(), [&](const auto& partition) {
        const std::int64_t number = ValueOr(partition.second.Counters, CountersConstants::EVENT_NUMBER,
                                            LimitedTimeEventModel::NoNumber);
        // With reference event 7 and a difference of 3, partition 4 goes (7 - 4 = 3) and partition
        // 5 stays (7 - 5 = 2). A partition without the counter, such as one that belongs to no
        // event, reads as -1 and is kept.
        return number >= 0 && reference->Number - number >= config_.EventDifferenceToKeep;
    });
}

std::string LimitedTimeEventsManager::GetConfigurationMapping(const std::string& key,
                                                              bool fromConfiguration) const {
    if (activeEvent_ == nullptr || InMainGame()) return key;
    // In an event named "winter", "score" becomes "score_winter" whether or not the event has an
    // entry for it.
    if (!fromConfiguration) return fmt::format("{}_{}", key, activeEvent_->Name);

    const auto mapped = activeEvent_->Configurations.find(key);
    if (mapped == activeEvent_->Configurations.end()) return key;
    LogHelper::LogSdk(fmt::format("Using mapped version of {}: {}", key, mapped->second));
    return mapped->second;
}

PrerequisiteList LimitedTimeEventsManager::GetUnlockPrerequisites() const {
    return config_.UnlockPrerequisites;
}

bool LimitedTimeEventsManager::AreEventsLocked() const {
    // Asks the virtual getter and not config_, so a subclass that overrides the prerequisites also
    // changes the lock.
    return !PrerequisiteHelper::CheckPrerequisites(GetUnlockPrerequisites());
}

const LimitedTimeEventModel* LimitedTimeEventsManager::GetUpcomingEventModel() const {
    for (const LimitedTimeEventModel& event : config_.Events) {
        // An event without a readable end date yields -1 and is passed over here.
        if (GetTimeUntilEventEnds(event) > 0) return &event;
    }
    return nullptr;
}

std::int64_t LimitedTimeEventsManager::GetTimeUntilEventEnds(const LimitedTimeEventModel& event) const {
    return TimeUntil(event, ComparisonConstants::GT).value_or(NoTime);
}

std::int64_t LimitedTimeEventsManager::GetTimeUntilActiveEventEnds() const {
    return activeEvent_ != nullptr ? GetTimeUntilEventEnds(*activeEvent_) : NoTime;
}

std::int64_t LimitedTimeEventsManager::GetTimeUntilNextEventStarts() const {
    const LimitedTimeEventModel* upcoming = GetUpcomingEventModel();
    // While the event found is already running its start has passed, so the result is negative.
    return upcoming != nullptr ? TimeUntil(*upcoming, ComparisonConstants::LT).value_or(NoTime) : NoTime;
}

bool LimitedTimeEventsManager::IsEventOver(const LimitedTimeEventModel& event) const {
    // The fallback is 0 and not NoTime, which is negative and would make an event without an end
    // date count as over.
    return TimeUntil(event, ComparisonConstants::GT).value_or(0) < 0;
}

std::vector<const LimitedTimeEventModel*> LimitedTimeEventsManager::GetEventsNotCollected() const {
    PlayerManager& player = *PlayerManager::Instance();
    std::vector<const LimitedTimeEventModel*> waiting;
    for (const LimitedTimeEventModel& event : config_.Events) {
        const std::string id = event.Id();
        // NoLevel as the default tells a player who never reached a level from one whose counter
        // holds 0.
        const bool played = player.GetCounterForSpecificEvent(CountersConstants::LTE_MAX_LEVEL_REACHED, id,
                                                              NoLevel) != NoLevel;
        const bool collected = player.GetFlagForSpecificEvent(FlagsConstants::LTE_REWARDS_COLLECTED, id);
        if (IsEventOver(event) && played && !collected) waiting.push_back(&event);
    }
    return waiting;
}

void LimitedTimeEventsManager::TrackEventCompleted() const {
    if (activeEvent_ == nullptr) return;
    AnalyticsManager::Instance()->TrackCustomEvent("EventCompleted", {{"eventId", activeEvent_->Id()}});
}

void LimitedTimeEventsManager::GameModeChanged(const std::string& newGameMode) {
    if (newGameMode == GameModeConstants::MAIN_GAME) return endWatch_.Stop();

    ReportFirstEntry();
    WatchForEnd();
}

void LimitedTimeEventsManager::WatchForEnd() {
    // Moving from one event mode straight to another would otherwise leave two routines polling.
    endWatch_.Stop();
    endWatch_ = StartRoutine(CheckIfEventOver());
}

void LimitedTimeEventsManager::ReportFirstEntry() {
    PlayerManager& player = *PlayerManager::Instance();
    const std::string mode = GameModeManager::CurrentGameMode();
    // The flag is stored under the current mode, so each event mode reports its first entry once,
    // also across sessions.
    if (activeEvent_ == nullptr || player.GetFlag(FlagsConstants::ALREADY_PLAYED_EVENT, mode)) return;

    NewEventStarted();
    AnalyticsManager::Instance()->TrackCustomEvent("EventStarted", {{"eventId", activeEvent_->Id()}});
    player.SetFlag(FlagsConstants::ALREADY_PLAYED_EVENT, true, mode);
}

void LimitedTimeEventsManager::NewEventStarted() {
    OnNewEventStarted.Raise();
}

// Looks every 5 seconds, so the player may stay in the event about that long after its end. With
// no active event, or one without an end date, the remaining time is -1 and the change to the main
// game follows without a wait.
Routine LimitedTimeEventsManager::CheckIfEventOver() {
    while (GetTimeUntilActiveEventEnds() > 0) co_await Seconds(EndCheckSeconds);

    const std::string previousScene = TalwickSceneManager::LastScene();
    GameModeManager::ChangeToMainGame(previousScene);
}

}  // namespace TalwickSdk
