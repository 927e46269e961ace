#include "game/types.h"

void RegisterTypesUnderTest() {
    RegisterGameTypes();
}
