// The fixture for tests of the whole game, with its own scenes and balance, run by a Driver. An error line
// that the test has not excused fails it.
#pragma once

#include <gmock/gmock.h>

#include "tools/drive/driver.h"

class GameTest : public testing::Test {
protected:
    enum class Tutorials { Done, ToBePlayed };

    /// A new player, on a floor that is ready.
    explicit GameTest(const std::string& environment = "prod", Tutorials tutorials = Tutorials::Done,
                      std::uint64_t seed = 1);
    ~GameTest() override;

    /// Counted from 1. The level's opening story has been heard, and the floor shows.
    void SkipTo(int level);
    /// A new run on the same saves, as far as the floor.
    void Restart();
    /// Taps through a reveal that is showing or about to.
    void CloseReveal();

    static int Balance(const std::string& currency);

    Drive::Driver game_;
};
