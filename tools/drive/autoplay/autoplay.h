// A player that gets through the game by taps and drags alone, and a short cut for those who only want to be
// further on. Levels are counted from 1 here, and the one after the last is the end of the game.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Drive {

class Driver;

struct LevelPacing {
    int Level = 0;
    double Seconds = 0;
    /// The longest that nothing was bought or claimed, be it only because the player was saving up.
    double LongestWait = 0;

    std::string ToString() const;
};

/// Whether a level's floor is laid out and the loading screen has gone.
bool IsFloorReady();
/// Until the loading screen has gone.
void WaitForFloor(Driver& game);

/// Plays until the floor of `level` is ready, and reports each level that it finishes. When it gets nowhere
/// for ten minutes it leaves the screenshot autoplay-stuck.png and throws DriveError.
void Autoplay(Driver& game, int level, const std::function<void(const LevelPacing&)>& report = {});

/// Plays through whatever greets the player or covers the screen, until `name` can be tapped and stays so.
void PlayUntilTappable(Driver& game, std::string_view name);

/// Plays for `seconds` at most, and answers whether `done` came true. It stops within a few frames of that.
bool AutoplayUntil(Driver& game, const std::function<bool()>& done, double seconds);

/// Writes into the saves that every tutorial is done, and restarts.
void SkipTutorials(Driver& game);

/// Does not play: grants the bundles and milestones of the levels before `level`, and restarts there.
void SkipTo(Driver& game, int level);

/// Taps through the sequences that are playing or about to.
void HearStory(Driver& game);
/// A level with a renovation opens on the house: this hears its story and goes to the floor.
void LeaveHouse(Driver& game);

}  // namespace Drive
