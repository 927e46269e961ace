#include "sdk/types.h"

#include "engine/core/types.h"
#include "sdk/prelude.h"

namespace TalwickSdk {

void RegisterLiveTypes() {
    // One line per topic.
}

}  // namespace TalwickSdk
