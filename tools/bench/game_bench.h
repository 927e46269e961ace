// The benchmarks that run the whole game rather than a made-up scene.
#pragma once

#include <filesystem>

namespace Bench {

/// The last level with every station bought, every slot open and all of them automated, after its belt has
/// filled: the mean cost of a frame, drawn in a window of 540 x 960.
double FloorMicrosecondsPerFrame(int frames);

/// Opens the game saved in `dataFolder` in a window, as the player would but for the logos' pause, and
/// returns once the floor has been drawn. The caller times the whole process.
void StartSavedGame(const std::filesystem::path& dataFolder);

/// Plays a new game by taps up to the floor of `level`, saving to real files and drawing every fourth frame
/// in a window of 540 x 960; then opens each dialog once, and is minimised and shown again. Prints how many
/// frames took longer than a player would notice, and the slowest of them. Frames in which a scene loads or
/// the loading screen shows are counted apart.
void ReportFrameTimes(int level);

/// Runs the busy floor of FloorMicrosecondsPerFrame for `hours` of game time, drawn now and then, and prints
/// the live objects and the resident memory every half hour.
void ReportMemoryOverTime(double hours);

}  // namespace Bench
