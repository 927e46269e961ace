// A task and where tasks come from. The game supplies the kinds, and registers each as a record.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "sdk/prelude.h"

namespace TalwickSdk {

class ITransaction;

class ITaskModel : public Described, public std::enable_shared_from_this<ITaskModel> {
public:
    int TaskId = 0;
    std::string TaskType;
    double Amount = 0;
    double Objective = 0;
    /// May be null.
    std::shared_ptr<ITransaction> Reward;
    /// Settings of the kind.
    OrderedMap<std::string, Json> Data;

    ~ITaskModel() override = 0;

    void Describe(Fields& fields) override;

    /// A task of the same kind with a copy of every described field; the reward is shared.
    virtual std::shared_ptr<ITaskModel> Clone() const;
    /// Once, when the task becomes active.
    virtual void InitializeTaskModel() {}
    virtual bool IsComplete() const { return Amount >= Objective; }
    /// For the TasksManager: listeners go through its UpdateProgress.
    virtual void UpdateProgress(double delta);
};

using TaskList = std::vector<std::shared_ptr<ITaskModel>>;

/// The configuration "tasks".
struct TasksModel {
    int UnlockLevel = 0;
    int SimultaneousTasks = 0;
    TaskList Tasks;

    void Describe(Fields& fields);
};

class ITaskProgressionService {
public:
    virtual ~ITaskProgressionService() = default;

    /// Up to `amount` fresh copies, which the manager owns from then on.
    virtual TaskList GetNewTasks(int amount) = 0;
};

}  // namespace TalwickSdk
