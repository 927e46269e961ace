// For a game made of worlds and levels: their map, their locks and the best scores. A start-up step, after
// the title data and the player. What it hands out is good until the next entry is added.
#pragma once

#include <memory>
#include <vector>

#include "sdk/foundation/progress/progress_models.h"
#include "sdk/foundation/startup/singleton.h"

namespace TalwickSdk {

namespace ProgressEvents {
inline Event<> OnWorldsInitialized;
inline Event<> OnWorldsProgressInitialized;

inline void WorldsInitialized() {
    OnWorldsInitialized.Raise();
}
inline void WorldsProgressInitialized() {
    OnWorldsProgressInitialized.Raise();
}
}  // namespace ProgressEvents

class IProgressService {
public:
    virtual ~IProgressService() = default;

    virtual void TitleInitialized() = 0;
    virtual void PlayerInitialized() = 0;
};

/// Fills the manager from the title data's "worlds" and "world_levels", and the player's "progress".
class AWSProgressService : public IProgressService {
public:
    void TitleInitialized() override;
    void PlayerInitialized() override;
};

class ProgressManager : public LoadableSingleton<ProgressManager> {
public:
    void StartLoading() override;
    IProgressService& ProgressService();

    void SetWorlds(std::vector<WorldModel> worlds) { worlds_ = std::move(worlds); }
    const std::vector<WorldModel>& GetAllWorlds() const { return worlds_; }
    /// These three give null for what is missing, which also counts as locked.
    const WorldModel* GetWorld(int worldId) const;
    const std::vector<Backend::LevelModel>* GetAllLevelsForWorld(int worldId) const;
    const Backend::LevelModel* GetLevel(int worldId, int levelId) const;
    bool IsWorldLocked(int worldId) const;
    bool IsLevelLocked(int worldId, int levelId) const;

    void SetWorldsProgress(std::vector<WorldProgressModel> progress) {
        worldsProgress_ = std::move(progress);
    }
    const std::vector<WorldProgressModel>& GetAllWorldsProgress() const { return worldsProgress_; }
    WorldProgressModel* GetWorldProgress(int worldId);
    /// These two add a missing entry, without storing it.
    std::vector<LevelProgressModel>& GetAllLevelsProgressForWorld(int worldId);
    LevelProgressModel& GetLevelProgress(int worldId, int levelId);
    /// Only a better score is kept.
    void SetLevelProgress(int worldId, int levelId, int score);

private:
    std::vector<WorldModel> worlds_;
    std::vector<WorldProgressModel> worldsProgress_;
    std::unique_ptr<IProgressService> progressService_;
};

}  // namespace TalwickSdk
