// The renovation of the current level, if it has one. A start-up step of the game's scene, after the level
// progression; it owns the rows and the house for as long as the scene. What has been done is kept in the
// main game's player data, and is never cleared.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/meta/renovation/meta_models.h"
#include "sdk/foundation/startup/singleton.h"

namespace TalwickSdk {
class TransactionResultModel;
}
class MetaScene;

class MetaTasksManager : public LoadableSingleton<MetaTasksManager> {
public:
    static constexpr const char* CompletedTasksKey = "MetaCompletedTasks";
    /// Flags of the level, which an advance clears.
    static constexpr const char* StartLevelEventsSentFlag = "MetaStartLevelEventsSent";
    static constexpr const char* StartSequenceShownFlag = "MetaStartSequenceShown";
    static constexpr const char* EndSequenceShownFlag = "MetaEndSequenceShown";

    static constexpr const char* TASK_STARTED_EVENT_NAME = "GAME_RENOVATION_STARTED";
    static constexpr const char* TASK_COMPLETED_EVENT_NAME = "GAME_RENOVATION_COMPLETED";

    static inline Event<std::shared_ptr<MetaTaskModel>> OnTaskCompleted;

    void StartLoading() override;

    bool IsMetaActive() const { return currentLevelModel_.has_value(); }
    /// The tasks on offer: open, with their requirements completed.
    MetaTaskList GetActiveTasks() const { return activeTaskModels_; }
    /// Null for an unknown id, and in a level without a renovation.
    std::shared_ptr<MetaTaskModel> GetTask(int id) const;
    int GetCompletedTasksAmount() const;
    int GetTotalTasksAmount() const;
    /// True in a level without a renovation.
    bool AreAllTasksCompleted() const { return GetCompletedTasksAmount() == GetTotalTasksAmount(); }
    bool CanCompleteAnyActiveTask() const;
    /// The tasks of earlier levels count as completed.
    bool IsTaskCompleted(int taskId) const;

    /// Pays, grants the reward, saves and starts the task's story. False, with nothing changed, unless the
    /// task is on offer and the player can pay. `reward` is left alone when the task has none.
    bool CompleteTask(const std::shared_ptr<MetaTaskModel>& task, TransactionResultModel* reward = nullptr);

    // The house and its story (meta_tasks_story.cpp).

    /// Empty until the tab has been opened.
    Ref<MetaScene> GetMetaScene() const { return metaSceneInstance_; }
    /// Empty unless the tab is open.
    Ref<MetaScene> ShownHouse() const;
    /// Shows the floating button where the house wants it, or else hides it.
    void PlacePanelButton() const;
    /// The level's tasks are done, and its closing scene has yet to finish.
    bool IsEndSequenceDue() const;

private:
    void LoadRenovation();
    void RefreshActiveTasks();
    void ReportFirstTasks() const;
    bool IsInCompletedList(int taskId) const;
    static void SendTaskEvent(const std::string& eventName, const MetaTaskModel& task);
    void RecordCompletion(const MetaTaskModel& task);

    void ListenForTheStory();
    void OpenMetaTab();
    void HideMetaTab() const;
    void FetchHouse();
    /// Plays what the level has yet to tell.
    void ResumeStory();
    void OpenTabAndPlay(const std::string& id, const MetaSequence& sequence);
    void PlayTaskSequence(const MetaTaskModel& task) const;
    void SequenceFinished(const std::string& id) const;
    std::string LevelSequenceId(const char* moment) const;

    Ref<MetaScene> metaSceneInstance_;
    std::optional<MetaLevelModel> currentLevelModel_;
    MetaTaskList allTaskModels_;
    MetaTaskList currentLevelTaskModels_;
    MetaTaskList activeTaskModels_;
    std::vector<int> completedTasks_;
};
