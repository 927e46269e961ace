// The title data "MetaLevels" and "MetaLevelsTasks": the renovation of the house, level by level.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/meta/renovation/sequence_segments.h"

namespace TalwickSdk {
class CurrencyCost;
class ITransaction;
}  // namespace TalwickSdk

struct MetaLevelModel {
    /// The progression level that the row belongs to.
    int Level = 0;
    /// Played once each: when the renovation begins, and when its last task is done.
    std::optional<MetaSequence> StartSequence;
    std::optional<MetaSequence> EndSequence;
    /// Ids, in display order.
    std::vector<int> Tasks;
    std::shared_ptr<ITransaction> Reward;

    void Describe(Fields& fields);
};

struct MetaCharacterPosition {
    std::string Name;
    int Position = 0;

    void Describe(Fields& fields);
};

struct MetaTaskModel {
    /// Ids rise from each level to the next.
    int Id = 0;
    /// Its icon is "task_icon_" and this.
    std::string Type;
    /// The tasks that must be completed before this one is offered.
    std::vector<int> Requirements;
    /// Played after the task; its scene segments name the decorations that the task stands for.
    std::optional<MetaSequence> EndSequence;
    /// In the currency "renovation".
    int Cost = 0;
    /// May be null.
    std::shared_ptr<ITransaction> Reward;
    std::vector<MetaCharacterPosition> CharacterPositions;

    void Describe(Fields& fields);

    CurrencyCost Price() const;
    /// The ids of the groups that its sequence reveals.
    std::vector<std::string> Decorations() const;
};

using MetaTaskList = std::vector<std::shared_ptr<MetaTaskModel>>;
