/*
 * Reads the tutorials of each level and finds the first tutorial in list order still to be
 * completed.
 */
#include "game/factory/progression/pralo_tutorials_manager.h"

#include <algorithm>

#include "engine/core/fields.h"

void TutorialsPerLevel::Describe(Fields& fields) {
    fields("Level", Level);
    fields("Tutorials", Tutorials);
}

void PraloTutorialsManager::Describe(Fields& fields) {
    TutorialsManager::Describe(fields);
    fields("TutorialPerLevels", TutorialPerLevels);
}

const TutorialHandler* PraloTutorialsManager::GetNextTutorialToComplete() const {
    const auto next = std::ranges::find_if_not(Tutorials, &TutorialHandler::IsCompleted);
    // Points into Tutorials, so it lasts while that list is unchanged.
    return next != Tutorials.end() ? &*next : nullptr;
}
