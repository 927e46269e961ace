// The smallest task kind with its listener, to start a new one from. No level uses it.
#pragma once

#include <string>

#include "game/meta/tasks/task_description.h"
#include "sdk/foundation/tasks/task_listener.h"

class ExampleTaskModel : public ITaskDescription {
public:
    void InitializeTaskModel() override;
    /// Takes the whole amount, not a change.
    void UpdateProgress(double value) override { SetAmount(value); }
    std::string GetLocalizedDescription() const override;
    std::string GetIconName() const override { return "icon_currency_upgrade"; }
    std::string GetInfoName() const override { return "quest_info_example"; }
};

class ExampleTaskListener : public ITaskListener<ExampleTaskModel> {
protected:
    void OnEnable() override;
};
