// What the automatic player does, most urgent first. Twice a second it goes down the list until a habit
// answers true: that one has made its gesture, or wants the others to wait. A habit may read the game's state
// to choose, but changes it only through the Hand, and remembers nothing from one turn to the next.
#pragma once

#include <array>

#include "tools/drive/autoplay/hand.h"

namespace Drive {

using Habit = bool (*)(Hand&);

// tutorial_habits.cpp
bool ReadOn(Hand& hand);
bool FollowGuidingHand(Hand& hand);

// dialog_habits.cpp
bool TapThroughReveal(Hand& hand);
bool CollectWelcomeBack(Hand& hand);
bool UseStationDialog(Hand& hand);
bool CloseOtherDialog(Hand& hand);

// house_habits.cpp
bool FollowStory(Hand& hand);
bool UseRenovationList(Hand& hand);
bool VisitHouse(Hand& hand);

// level_habits.cpp
bool ConfirmNextLevel(Hand& hand);
bool ClaimTask(Hand& hand);
bool EndLevel(Hand& hand);

// floor_habits.cpp
bool UpgradePibble(Hand& hand);
bool StartSlot(Hand& hand);

// buying_habit.cpp
bool Buy(Hand& hand);

inline constexpr auto Habits = std::to_array<Habit>({
    // Whatever covers the floor.
    ReadOn,
    FollowGuidingHand,
    TapThroughReveal,
    CollectWelcomeBack,
    FollowStory,
    ConfirmNextLevel,
    UseStationDialog,
    UseRenovationList,
    CloseOtherDialog,
    VisitHouse,
    // The floor.
    ClaimTask,
    EndLevel,
    UpgradePibble,
    Buy,
    StartSlot,
});

}  // namespace Drive
