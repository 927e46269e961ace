/*
 * Registers the game's types first, then those of the analytics glue.
 */
#include "analytics/glue/types.h"
#include "game/types.h"

void RegisterTypesUnderTest() {
    RegisterGameTypes();
    RegisterAnalyticsTypes();
}
