// However the player file is damaged, the game comes back with the previous copy's progress, and keeps the
// damaged file for a look.
#include <filesystem>
#include <iostream>
#include <random>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game_process.h"
#include "saves_on_disk.h"
#include "sdk/foundation/player/player_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/temporary_folder.h"
#include "tools/drive/autoplay/autoplay.h"
#include "tools/drive/driver.h"

namespace {

namespace fs = std::filesystem;
using TalwickSdk::PlayerManager;

// Each change costs a restart of the game, so this number largely sets how long the byte test
// runs.
constexpr int ByteChanges = 1000;

// The constructor plays once and keeps the bytes of both copies in memory. Each round then writes
// them back through StartOn, one of them damaged, and ExpectThePreviousCopy compares what the
// restarted game holds with the progress in the previous copy.
class DamagedPlayerTest : public testing::Test {
protected:
    DamagedPlayerTest()
        : game_({.Game = {.DataDir = temporary_ / "data"}, .ContentRoots = TestContentRoots()}) {
        // Some progress, saved twice so that the previous copy holds it too.
        Drive::WaitForFloor(game_);
        Drive::SkipTutorials(game_);
        Drive::SkipTo(game_, 3);
        game_.Wait(5);
        EXPECT_TRUE(PlayerManager::Instance()->SaveLocalFile());
        game_.Wait(5);
        EXPECT_TRUE(PlayerManager::Instance()->SaveLocalFile());
        // The game goes down before the files are read, so that no later save can come between the
        // two reads.
        game_.Kill();
        current_ = Soak::ReadText(folder_ / "player.sav");
        previous_ = Soak::ReadText(folder_ / "player.bak");
        // Expected values come from the previous copy, not from the current one, since that is
        // what the game has to fall back on. That copy must be whole at this point.
        expected_ = *Soak::Progress::Of(*Soak::ReadWhole(folder_ / "player.bak"));
    }

    /// Starts the game on a player file of these bytes, beside the good previous copy.
    void StartOn(const std::string& damaged) {
        // Damaged files kept from earlier rounds go first, so that the one ending in "-1" can only
        // come from this round.
        for (const auto& file : fs::directory_iterator(folder_)) {
            if (file.path().filename().string().starts_with("player.sav.damaged")) fs::remove(file.path());
        }
        Soak::WriteText(folder_ / "player.sav", damaged);
        // The previous copy is written afresh each time, because the run before may have saved
        // over it.
        Soak::WriteText(folder_ / "player.bak", previous_);
        game_.Restart();
        ASSERT_TRUE(game_.WaitUntil([] { return PlayerManager::Instance()->IsLoaded(); }, 10));
    }

    /// What the running game has loaded, against the previous copy.
    void ExpectThePreviousCopy(const std::string& damaged) {
        const auto player = PlayerManager::Instance();
        EXPECT_EQ(player->GetCounter("CurrentProgressionLevel", "MainGame"), expected_.Level);
        for (const std::string currency : {"hard", "upgrade", "renovation"}) {
            EXPECT_EQ(player->GetCurrencyBalance(currency, "MainGame"), expected_.Balance(currency))
                << currency;
        }
        // The damaged file has to survive byte for byte under its new name, the empty one
        // included.
        EXPECT_EQ(Soak::ReadText(folder_ / "player.sav.damaged-1"), damaged);
        // An absent current copy passes as well as a whole one, since the game need not have saved
        // again yet.
        EXPECT_NE(Soak::StateOf(folder_ / "player.sav"), Soak::CopyState::Damaged);
        game_.Kill();
    }

    // The order of these members matters: the folder's path and the game are both built from the
    // temporary folder, and the game is destroyed before it.
    TemporaryFolder temporary_;
    fs::path folder_ = temporary_ / "data";
    Drive::Driver game_;
    std::string current_;
    std::string previous_;
    Soak::Progress expected_;
};

TEST_F(DamagedPlayerTest, EveryTruncationFallsBackOnThePreviousCopy) {
    // Without some progress, a game that merely started anew could pass for one that fell back.
    ASSERT_GE(expected_.Level, 2);
    // The lengths run from an empty file to one that lacks only its last byte; the full length is
    // left out because it is not damaged.
    for (std::size_t length = 0; length < current_.size(); ++length) {
        SCOPED_TRACE(fmt::format("cut to {} of {} bytes", length, current_.size()));
        const std::string damaged = current_.substr(0, length);
        StartOn(damaged);
        ExpectThePreviousCopy(damaged);
        if (HasFailure()) break;
    }
    std::cout << fmt::format("Every truncation of a player file of {} bytes\n", current_.size());
}

TEST_F(DamagedPlayerTest, EveryChangedByteFallsBackOnThePreviousCopy) {
    const std::uint64_t seed = Soak::ChosenSeed("the byte changes");
    std::mt19937_64 dice(seed);
    for (int change = 1; change <= ByteChanges; ++change) {
        std::string damaged = current_;
        const std::size_t at = dice() % damaged.size();
        // The mask lies between 1 and 255 and is never 0, so the byte always changes: 0x41 with a
        // mask of 1 becomes 0x40.
        damaged[at] = static_cast<char>(damaged[at] ^ static_cast<char>(1 + dice() % 255));
        SCOPED_TRACE(fmt::format("byte {} of seed {}", at, seed));
        StartOn(damaged);
        ExpectThePreviousCopy(damaged);
        if (HasFailure()) break;
    }
}

}  // namespace
