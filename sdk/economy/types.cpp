#include "sdk/types.h"

#include "engine/core/types.h"
#include "sdk/prelude.h"

namespace TalwickSdk {

void RegisterEconomyTypes() {
    // One line per topic.
}

}  // namespace TalwickSdk
