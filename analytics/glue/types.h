#pragma once

/// Makes the trackers, the consent popup and the game's installer known to settings and scenes.
void RegisterAnalyticsTypes();
