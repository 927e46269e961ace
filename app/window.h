// The desktop host: it owns the window and the one Application shown in it, from start to quit.
#pragma once

#include "app/options.h"

namespace App {

/// Returns after the quit hooks have run. Throws, with one line for the player, when the game cannot start.
void PlayInWindow(const Options& options);

}  // namespace App
