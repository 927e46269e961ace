#include "game/types.h"

#include "engine/core/types.h"
#include "game/prelude.h"

void RegisterMetaTypes() {
    // One line per topic.
}
