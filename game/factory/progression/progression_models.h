// The rows of the title data "progression": one for each level.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/prelude.h"
#include "sdk/foundation/prerequisites/prerequisite.h"

namespace TalwickSdk {
class ITransaction;
}

/// What automating a station takes. The station dialog shows the two halves, and pays the resource.
class GeneratorAutomatePrereq : public IPrerequisite {
public:
    std::string ResourceKey;
    double ResourceCost = 0;
    std::string PibbleID;
    int PibbleLevel = 0;

    void Describe(Fields& fields) override;

    bool Check() const override { return MeetPibblePrereq() && MeetResourcePrereq(); }
    bool MeetPibblePrereq() const;
    bool MeetResourcePrereq() const;
};

struct GeneratorProgressionModel {
    std::string GeneratorName;
    /// May be null.
    std::shared_ptr<GeneratorAutomatePrereq> Prereq;

    void Describe(Fields& fields);
};

struct MilestoneModel {
    /// 0 is the first task collected in the level.
    int ProgressionIndex = 0;
    std::shared_ptr<ITransaction> Reward;

    void Describe(Fields& fields);
};

struct ProgressionModel {
    int LevelNumber = 0;
    /// The level's floor, in the gameplay pool.
    std::string ScenePrefabName;
    /// The quota: how many tasks must be collected.
    int MinAmountTasksNeeded = 0;
    /// Names the store and the house: "Store_" and "Meta_" come before it.
    std::string World;
    /// The bundle for finishing the level.
    std::string RewardItemName;
    std::int64_t StoreAppointmentAmount = 0;
    int StoreAppointmentTime = 0;
    /// Holds no null entry once read.
    std::vector<std::shared_ptr<GeneratorProgressionModel>> GeneratorsProgression;
    /// In the order of handing out. Ids rise within a level, and from each level to the next.
    std::vector<int> TaskIds;
    /// Holds no null entry once read.
    std::vector<std::shared_ptr<MilestoneModel>> Milestones;
    float BeltSpeed = 0;

    void Describe(Fields& fields);
};
