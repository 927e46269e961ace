/*
 * Loads the map of worlds and levels and the player's scores into ProgressManager, then answers
 * lookups, lock checks and score updates from those two lists. StartLoading has the service read
 * the title data first and the player data second, and each half raises its event once its list is
 * in place. Lookups on the map leave it unchanged, while two of the progress lookups add entries,
 * which is how SetLevelProgress can record a level that has no score yet.
 */
#include "sdk/foundation/progress/progress_manager.h"

#include "sdk/foundation/helpers/json_helper.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/foundation/player/player_manager.h"
#include "sdk/foundation/title/title_manager.h"

namespace TalwickSdk {

namespace {
constexpr const char* ProgressKey = "progress";

// The result points into the list itself, so an entry can be changed in place. With duplicate ids
// the first entry wins.
template <class List, class Member>
auto* FindById(List& list, Member member, int id) {
    const auto found = std::ranges::find(list, id, member);
    return found != list.end() ? &*found : nullptr;
}

// Text that gives no value ends as an empty list, so the callers need no failure case of their
// own.
template <class T>
std::vector<T> ReadList(std::string_view json) {
    return JsonHelper::DesarializeObject<std::vector<T>>(json).value_or(std::vector<T>());
}
}  // namespace

void AWSProgressService::TitleInitialized() {
    const TitleManager& title = *TitleManager::Instance();
    auto worlds = ReadList<WorldModel>(title.GetFromTitleData("worlds"));
    for (auto& level : ReadList<Backend::LevelModel>(title.GetFromTitleData("world_levels"))) {
        // Looked up afresh for each level, because emplace_back may move the worlds. With only
        // world 1 listed, a level of world 2 adds a world 2 with no prerequisites, and later
        // levels of world 2 find it.
        WorldModel* world = FindById(worlds, &WorldModel::WorldId, level.WorldId);
        if (world == nullptr) world = &worlds.emplace_back(WorldModel{.WorldId = level.WorldId});
        world->Levels.push_back(std::move(level));
    }
    ProgressManager::Instance()->SetWorlds(std::move(worlds));
    ProgressEvents::WorldsInitialized();
}

void AWSProgressService::PlayerInitialized() {
    const std::string json =
        PlayerManager::Instance()->GetFromPlayerData(ProgressKey, GameModeManager::CurrentGameMode());
    ProgressManager::Instance()->SetWorldsProgress(ReadList<WorldProgressModel>(json));
    ProgressEvents::WorldsProgressInitialized();
}

void ProgressManager::StartLoading() {
    LogHelper::LogSdk("Initializing Progress...", LogHelper::DEPENDENCY_MANAGER_TAG);
    // Listeners to OnWorldsInitialized run inside this call, before the player's progress is read.
    ProgressService().TitleInitialized();
    ProgressService().PlayerInitialized();
    LogHelper::LogSdk("Progress Finished Loading: True", LogHelper::DEPENDENCY_MANAGER_TAG);
    FinishedLoading(true);
}

IProgressService& ProgressManager::ProgressService() {
    if (!progressService_) progressService_ = std::make_unique<AWSProgressService>();
    return *progressService_;
}

const WorldModel* ProgressManager::GetWorld(int worldId) const {
    return FindById(worlds_, &WorldModel::WorldId, worldId);
}

const std::vector<Backend::LevelModel>* ProgressManager::GetAllLevelsForWorld(int worldId) const {
    const WorldModel* world = GetWorld(worldId);
    return world != nullptr ? &world->Levels : nullptr;
}

const Backend::LevelModel* ProgressManager::GetLevel(int worldId, int levelId) const {
    const auto* levels = GetAllLevelsForWorld(worldId);
    return levels != nullptr ? FindById(*levels, &Backend::LevelModel::LevelId, levelId) : nullptr;
}

bool ProgressManager::IsWorldLocked(int worldId) const {
    const WorldModel* world = GetWorld(worldId);
    return world == nullptr || !PrerequisiteHelper::CheckPrerequisites(world->Prereqs);
}

// Only the level's own prerequisites count: a level can be unlocked here while IsWorldLocked holds
// for its world.
bool ProgressManager::IsLevelLocked(int worldId, int levelId) const {
    const Backend::LevelModel* level = GetLevel(worldId, levelId);
    return level == nullptr || !PrerequisiteHelper::CheckPrerequisites(level->Prereqs);
}

WorldProgressModel* ProgressManager::GetWorldProgress(int worldId) {
    return FindById(worldsProgress_, &WorldProgressModel::WorldId, worldId);
}

std::vector<LevelProgressModel>& ProgressManager::GetAllLevelsProgressForWorld(int worldId) {
    WorldProgressModel* world = GetWorldProgress(worldId);
    if (world == nullptr) world = &worldsProgress_.emplace_back(WorldProgressModel{.WorldId = worldId});
    return world->LevelsProgress;
}

LevelProgressModel& ProgressManager::GetLevelProgress(int worldId, int levelId) {
    auto& levels = GetAllLevelsProgressForWorld(worldId);
    LevelProgressModel* level = FindById(levels, &LevelProgressModel::LevelId, levelId);
    return level != nullptr ? *level : levels.emplace_back(LevelProgressModel{worldId, levelId});
}

void ProgressManager::SetLevelProgress(int worldId, int levelId, int score) {
    LevelProgressModel& level = GetLevelProgress(worldId, levelId);
    // A new entry starts at 0, so a first score of 0 is not saved. With 50 on record, 40 and 50
    // stop here and 60 goes on.
    if (level.Score >= score) return;
    level.Score = score;
    // The whole list is written, including entries that lookups have merely added.
    PlayerManager::Instance()->SetPlayerData(ProgressKey,
                                             {JsonHelper::SerializeObject(worldsProgress_), false},
                                             GameModeManager::CurrentGameMode());
}

}  // namespace TalwickSdk
