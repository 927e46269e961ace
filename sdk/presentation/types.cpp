#include "sdk/types.h"

#include "engine/core/types.h"
#include "sdk/prelude.h"

namespace TalwickSdk {

void RegisterPresentationTypes() {
    // One line per topic.
}

}  // namespace TalwickSdk
