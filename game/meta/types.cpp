#include "game/types.h"

#include "engine/core/types.h"
#include "game/meta/renovation/meta_tasks_manager.h"
#include "game/prelude.h"

void RegisterMetaTypes() {
    // One line per topic.
    Types::RegisterComponents<MetaTasksManager>();
}
