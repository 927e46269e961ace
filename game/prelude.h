// Every game header includes this. The game's classes are global and see the SDK and engine unqualified.
#pragma once

#include "sdk/prelude.h"

using namespace TalwickSdk;
