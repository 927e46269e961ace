// One component for each kind of task, which turns the game's events into progress. They live with the
// game's scene, under the task manager, and keep nothing but the list of their active tasks.
#pragma once

#include <string>

#include "game/meta/tasks/earning_tasks.h"
#include "game/meta/tasks/generator_tasks.h"
#include "sdk/foundation/tasks/task_listener.h"

template <class T>
class PraloTaskListener : public ITaskListener<T> {
protected:
    template <class Predicate>
    void AdvanceIf(double progress, Predicate counts) {
        for (const auto& task : this->Tasks()) {
            if (counts(*task)) this->tasksManager_->UpdateProgress(task, progress);
        }
    }

    void AdvanceAll(double progress) {
        AdvanceIf(progress, [](const T&) { return true; });
    }

    void AdvanceFor(const std::string& generatorName, double progress) {
        AdvanceIf(progress, [&](const T& task) { return task.FillsRequirement(generatorName); });
    }
};

class AutomateGeneratorTaskListener : public PraloTaskListener<AutomateGeneratorTaskModel> {
    void OnEnable() override;
};

class UnlockGeneratorTaskListener : public PraloTaskListener<UnlockGeneratorTaskModel> {
    void OnEnable() override;
};

class UpgradeGeneratorTaskListener : public PraloTaskListener<UpgradeGeneratorTaskModel> {
    void OnEnable() override;
};

class UnlockGeneratorSlotTaskListener : public PraloTaskListener<UnlockGeneratorSlotTaskModel> {
    void OnEnable() override;
};

class SellPraloTaskListener : public PraloTaskListener<SellPraloTaskModel> {
    void OnEnable() override;
};

class SellFinishedPraloTaskListener : public PraloTaskListener<SellFinishedPraloTaskModel> {
    void OnEnable() override;
};

class GetCurrencyTaskListener : public PraloTaskListener<GetCurrencyTaskModel> {
    void OnEnable() override;
};

/// Drives the time tasks too.
class GetResourceTaskListener : public PraloTaskListener<GetResourceTaskModel> {
    void OnEnable() override;
};

class GetResourcePerSecondTaskListener : public PraloTaskListener<GetResourcePerSecondTaskModel> {
    void OnEnable() override;
};
