// The idle record, which the player data holds as the text "idle_user", and the title-data record "game".
#pragma once

#include <memory>
#include <string>

#include "sdk/economy/generators/generator_models.h"

namespace TalwickSdk {

/// An amount for each resource key.
using ResourceTable = OrderedMap<std::string, double>;

struct SavedStatModel {
    /// In the current run; a prestige sets it to 0.
    double Game = 0;
    double Life = 0;
    double LifeMax = 0;
    double All = 0;
    double AllMax = 0;

    void Describe(Fields& fields);
};

/// Entries are never null, and keep their addresses while the maps grow.
struct IdleUserModel {
    using GeneratorMap = OrderedMap<std::string, std::shared_ptr<GeneratorUserModel>>;

    GeneratorMap Generators;
    ResourceTable Resources;
    OrderedMap<std::string, std::shared_ptr<SavedStatModel>> SavedStats;

    void Describe(Fields& fields);
};

struct IdleGameModel {
    int StartingBalance = 0;
    /// Seconds. A shorter absence produces nothing.
    int MinOfflineTime = 0;
    OrderedMap<std::string, Json> CustomData;

    /// The current mode's record; all zero when the title data has none.
    static IdleGameModel Load();
    void Describe(Fields& fields);
};

}  // namespace TalwickSdk
