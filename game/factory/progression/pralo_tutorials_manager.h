// The game's tutorials, and which level each belongs to. It lives with the game's scene.
#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"
#include "sdk/presentation/tutorials/tutorials_manager.h"

struct TutorialsPerLevel {
    int Level = 0;
    std::vector<std::string> Tutorials;

    void Describe(Fields& fields);
};

class PraloTutorialsManager : public TutorialsManager {
public:
    std::vector<TutorialsPerLevel> TutorialPerLevels;

    static Ref<PraloTutorialsManager> Instance() { return InstanceAs<PraloTutorialsManager>(); }

    void Describe(Fields& fields) override;

    /// Null when all are completed.
    const TutorialHandler* GetNextTutorialToComplete() const;
};
