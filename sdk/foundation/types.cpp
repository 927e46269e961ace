#include "sdk/types.h"

#include "engine/core/types.h"
#include "sdk/prelude.h"

namespace TalwickSdk {

void RegisterFoundationTypes() {
    // One line per topic.
}

}  // namespace TalwickSdk
