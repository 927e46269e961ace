#include "game/types.h"

#include "engine/core/types.h"
#include "game/prelude.h"

void RegisterFactoryTypes() {
    // One line per topic.
}
