// Keys of the player's data that belong to the level being played, and that an advance starts afresh.
#pragma once

namespace ProgressionKeys {

/// Counters: the next task to hand out, and the level it was taken from.
constexpr const char* LastTaskId = "LastTaskId";
constexpr const char* LastTaskLevel = "LastTaskLevel";
/// What LastTaskId holds in place of an id.
constexpr int FirstTaskIsNext = -1;
constexpr int AllTasksHandedOut = -2;

/// Text: the order of the cards on the task bar.
constexpr const char* TasksOrder = "TasksOrder";

/// Counters of the pralos sold in this level.
constexpr const char* FinishedPralies = "FinishedPralies";
constexpr const char* UnfinishedPralies = "UnfinishedPralies";

/// Flag: the level has been advanced, and the floor has not been wiped yet.
constexpr const char* SoftResetDue = "SoftResetDue";

}  // namespace ProgressionKeys
