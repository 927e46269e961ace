// Worlds of levels, as the title data lists them, and the player's best scores in them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/foundation/prerequisites/prerequisite.h"

namespace TalwickSdk {

class ITransaction;

namespace Backend {
/// Not the idle game's level, which is TalwickSdk::LevelModel.
struct LevelModel {
    int WorldId = 0;
    int LevelId = 0;
    std::vector<int> LevelMilestones;
    std::vector<std::shared_ptr<ITransaction>> Rewards;
    PrerequisiteList Prereqs;
    OrderedMap<std::string, std::string> CustomData;

    void Describe(Fields& fields);
};
}  // namespace Backend

struct WorldModel {
    int WorldId = 0;
    std::vector<Backend::LevelModel> Levels;
    PrerequisiteList Prereqs;

    void Describe(Fields& fields);
};

struct LevelProgressModel {
    int WorldId = 0;
    int LevelId = 0;
    int Score = 0;

    void Describe(Fields& fields);
};

struct WorldProgressModel {
    int WorldId = 0;
    int CurrentLevel = 0;
    std::vector<LevelProgressModel> LevelsProgress;

    void Describe(Fields& fields);
};

}  // namespace TalwickSdk
