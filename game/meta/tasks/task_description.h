// The base of the game's task kinds: a task that can say how it reads and looks on the task bar. A task
// lives from the moment it is handed out until it is collected or its level ends. Only described fields
// are saved and a restored task is not started again, so whatever a kind must remember is in one of them.
#pragma once

#include <string>

#include "game/prelude.h"
#include "sdk/foundation/tasks/task_model.h"

class ITaskDescription : public ITaskModel {
public:
    virtual std::string GetLocalizedDescription() const { return {}; }
    /// A mapped sprite key.
    virtual std::string GetIconName() const { return {}; }
    /// A localization key.
    virtual std::string GetInfoName() const { return {}; }

protected:
    /// For the kinds that measure their progress instead of adding it up.
    void SetAmount(double amount);
    /// Empty when Data has no such key.
    std::string DataText(const std::string& key) const;
    /// The picture of a station, inline in a text.
    static std::string InlineStationSprite(const std::string& generatorName);
};
