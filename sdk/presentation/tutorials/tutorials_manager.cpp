/*
 * Holds the tutorials with their saved progress, and finds the handler for each request by
 * tutorial id. StartLoading reads the progress and gives it to the handlers; until it has
 * finished, starts, skips and resets are ignored. The handler decides whether a request is
 * allowed, and only then does the manager note what is running or save. Progress changes in memory
 * first and is written as one whole list.
 */
#include "sdk/presentation/tutorials/tutorials_manager.h"

#include <algorithm>

#include "sdk/foundation/helpers/json_helper.h"
#include "sdk/foundation/player/player_manager.h"
#include "sdk/presentation/tutorials/tutorials_events.h"

namespace TalwickSdk {

namespace {

constexpr const char* ProgressKey = "tutorial_progress";

// Serves both the handlers and the progress records, as both have a TutorialId. It gives the first
// match or null, and the pointer holds only until the list grows.
template <class List>
auto* FindTutorial(List& list, const std::string& tutorialId) {
    const auto found = std::ranges::find(list, tutorialId, &List::value_type::TutorialId);
    return found != list.end() ? &*found : nullptr;
}

}  // namespace

void TutorialsManager::Describe(Fields& fields) {
    ILoadable::Describe(fields);
    fields("Tutorials", Tutorials);
}

void TutorialsManager::StartLoading() {
    using Progresses = std::vector<TutorialProgressModel>;
    const std::string saved =
        PlayerManager::Instance()->GetFromPlayerData(ProgressKey, GameModeConstants::MAIN_GAME);
    // Progress that cannot be read becomes an empty list, as for a new player.
    TutorialProgresses = JsonHelper::DesarializeObject<Progresses>(saved).value_or(Progresses());
    // Adds a record at stage 0 for each tutorial the save does not know, so that the next step
    // reaches every handler. Saved records without a handler are passed over there, but stay in
    // the list and are written again.
    for (const TutorialHandler& tutorial : Tutorials) ProgressOf(tutorial.TutorialId);
    LoadTutorialProgress();
    // Comes last because it opens the way for StartStage, which needs the handlers to know their
    // progress.
    FinishedLoading(true);
}

// Until the progress has loaded every tutorial seems new, so starting, skipping and resetting must wait.
void TutorialsManager::StartStage(const std::string& tutorialId, const std::string& stageName,
                                  TutorialTrigger* triggeredBy) {
    TutorialHandler* tutorial = GetTutorial(tutorialId);
    if (!IsLoaded || tutorial == nullptr || !tutorial->CanStartStage(stageName)) return;
    // Recorded first: the stage may run to its end, and others start, before the handler returns.
    isAnyTutorialRunning_ = true;
    tutorialRunning_ = tutorialId;
    stageRunning_ = stageName;
    tutorial->StartStage(stageName, triggeredBy);
}

void TutorialsManager::StageCompleted(const std::string& tutorialId, const std::string& stageName) {
    if (TutorialHandler* tutorial = GetTutorial(tutorialId)) tutorial->StageCompleted(stageName);
}

void TutorialsManager::SkipTutorial(const std::string& tutorialId) {
    TutorialHandler* tutorial = GetTutorial(tutorialId);
    if (IsLoaded && tutorial != nullptr && tutorial->SkipTutorial()) {
        // For a tutorial of 4 stages this saves 5, while a normal completion stands at 4, so a
        // skip can be told apart.
        SaveTutorialProgress(tutorial->TutorialId, tutorial->StageCount() + 1);
    }
}

void TutorialsManager::ResetTutorial(const std::string& tutorialId) {
    TutorialHandler* tutorial = GetTutorial(tutorialId);
    if (IsLoaded && tutorial != nullptr && tutorial->ResetTutorial()) {
        SaveTutorialProgress(tutorial->TutorialId, 0);
    }
}

TutorialHandler* TutorialsManager::GetTutorial(const std::string& tutorialId) {
    return FindTutorial(Tutorials, tutorialId);
}

const TutorialHandler* TutorialsManager::GetTutorial(const std::string& tutorialId) const {
    return FindTutorial(Tutorials, tutorialId);
}

bool TutorialsManager::IsCompleted(const std::string& tutId) const {
    // An unknown tutorial counts as not completed.
    const TutorialHandler* tutorial = GetTutorial(tutId);
    return tutorial != nullptr && tutorial->IsCompleted();
}

bool TutorialsManager::IsCompleted() const {
    // With no tutorials at all this is true.
    return std::ranges::all_of(Tutorials, &TutorialHandler::IsCompleted);
}

bool TutorialsManager::IsStageCompleted(const std::string& tutId, int stageNumber) const {
    const TutorialHandler* tutorial = GetTutorial(tutId);
    return tutorial != nullptr && tutorial->IsStageCompleted(stageNumber);
}

// Adds up the stages of the tutorials listed before this one. With 3, 4 and 2 stages, the first
// gives 0 and the third 7; an unknown id gives the total, 9.
int TutorialsManager::GetStartingTutorialIndex(const std::string& tutorialId) const {
    int index = 0;
    for (const TutorialHandler& tutorial : Tutorials) {
        if (tutorial.TutorialId == tutorialId) break;
        index += tutorial.StageCount();
    }
    return index;
}

bool TutorialsManager::IsLastTutorial(const std::string& tutorialId) const {
    // The check for an empty list comes first because back() on one is undefined.
    return !Tutorials.empty() && Tutorials.back().TutorialId == tutorialId;
}

// Changes the record in memory only; it is written at the next SaveTutorialProgress.
void TutorialsManager::UpdateTutorialProgress(const std::string& tutorialId, int stage) {
    ProgressOf(tutorialId).CurrentStage = stage;
}

void TutorialsManager::SaveTutorialProgress() {
    const auto player = PlayerManager::Instance();
    player->SetOldPlayerFlag();
    // The whole list is written, so earlier unsaved updates to other tutorials go with it.
    player->SetPlayerData(ProgressKey,
                          DataUpdateModel(JsonHelper::SerializeObject(TutorialProgresses), false),
                          GameModeConstants::MAIN_GAME);
}

void TutorialsManager::SaveTutorialProgress(const std::string& tutorialId, int stage) {
    UpdateTutorialProgress(tutorialId, stage);
    SaveTutorialProgress();
}

void TutorialsManager::LoadTutorialProgress() {
    for (const TutorialProgressModel& progress : TutorialProgresses) {
        if (TutorialHandler* tutorial = GetTutorial(progress.TutorialId))
            tutorial->LoadTutorialProgress(progress);
    }
}

void TutorialsManager::TutorialStarted(const std::string& tutorialId) {
    TutorialsEvents::TutorialStarted(tutorialId);
}

void TutorialsManager::TutorialCompleted(const std::string& tutorialId) {
    // Cleared before the event, because a listener may start another stage at once. Clearing
    // afterwards would wipe what StartStage had just recorded.
    isAnyTutorialRunning_ = false;
    tutorialRunning_.clear();
    stageRunning_.clear();
    TutorialsEvents::TutorialCompleted(tutorialId);
}

// The reference points into the vector and is good only until another record is added, so use it
// at once and do not keep it.
TutorialProgressModel& TutorialsManager::ProgressOf(const std::string& tutorialId) {
    if (TutorialProgressModel* progress = FindTutorial(TutorialProgresses, tutorialId)) return *progress;
    return TutorialProgresses.emplace_back(TutorialProgressModel{tutorialId, 0});
}

}  // namespace TalwickSdk
