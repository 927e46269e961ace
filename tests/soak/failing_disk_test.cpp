// When the data folder fills up or cannot be written, the game plays on, says why its saves fail, and saves
// again as soon as it can.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "game/factory/progression/progression_manager.h"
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

constexpr const char* SaveFailure = "Failed to save data to storage";
// More than a periodic save takes to come round.
constexpr double UntilTheNextSave = 65;

int TasksDone() {
    return ProgressionManager::Instance()->GetTotalTasksCompleted();
}

long long SavedTasksDone(const fs::path& folder) {
    const auto player = Soak::ReadWhole(folder / "player.sav");
    if (!player) return -1;
    const auto progress = Soak::Progress::Of(*player);
    long long done = 0;
    for (const auto& [key, count] : progress->Counters) {
        if (key.starts_with("TasksCompleted_")) done += count;
    }
    return done;
}

// The permission checks that root skips, given up for a while and taken back.
class WithoutOverrides {
public:
    WithoutOverrides() {
        syscall(SYS_capget, &header_, saved_);
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &=
            ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH) | (1U << CAP_FOWNER));
        syscall(SYS_capset, &header_, lowered);
    }
    WithoutOverrides(const WithoutOverrides&) = delete;
    WithoutOverrides& operator=(const WithoutOverrides&) = delete;
    ~WithoutOverrides() { syscall(SYS_capset, &header_, saved_); }

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
};

class FailingDiskTest : public testing::Test {
protected:
    void Play(const fs::path& folder) {
        game_.emplace(Drive::DriverOptions{.Game = {.DataDir = folder}, .ContentRoots = TestContentRoots()});
        Drive::WaitForFloor(*game_);
        Drive::SkipTutorials(*game_);
        Drive::SkipTo(*game_, 2);
    }

    /// While `fault` lasts, saves fail with the error line and play goes on; once it ends, the next save
    /// holds what was done in the meantime.
    void PlaysThrough(const fs::path& folder, const std::function<void()>& begin,
                      const std::function<void()>& end) {
        Drive::Driver& game = *game_;
        ASSERT_TRUE(PlayerManager::Instance()->SaveLocalFile());
        const long long before = SavedTasksDone(folder);

        begin();
        EXPECT_FALSE(PlayerManager::Instance()->SaveLocalFile());
        const int done = TasksDone();
        ASSERT_TRUE(Drive::AutoplayUntil(game, [&] { return TasksDone() > done; }, 600));
        game.Wait(UntilTheNextSave);
        EXPECT_TRUE(game.IsRunning());
        EXPECT_EQ(SavedTasksDone(folder), before);
        EXPECT_NO_THROW(game.ExpectError(SaveFailure));
        end();

        game.Wait(UntilTheNextSave);
        EXPECT_GT(SavedTasksDone(folder), before);
        EXPECT_GE(SavedTasksDone(folder), TasksDone() - 1);
        EXPECT_THAT(game.UnexpectedErrors(), testing::IsEmpty());
    }

    std::optional<Drive::Driver> game_;
};

TEST_F(FailingDiskTest, FullDiskCostsOnlyTheSavesWhileItIsFull) {
    const TemporaryFolder temporary;
    const fs::path disk = temporary / "disk";
    fs::create_directories(disk);
    // A small file system of its own, so that filling it harms nothing else.
    if (mount("soak", disk.c_str(), "tmpfs", 0, "size=1m") != 0) {
        GTEST_SKIP() << "a disk of fixed size needs root to mount it: " << std::strerror(errno);
    }
    const fs::path folder = disk / "data";
    Play(folder);
    const fs::path filler = disk / "filler";
    PlaysThrough(
        folder,
        [&] {
            std::ofstream fill(filler, std::ios::binary);
            const std::string block(4096, 'x');
            while (fill.write(block.data(), block.size())) fill.flush();
        },
        [&] { fs::remove(filler); });
    game_.reset();
    umount2(disk.c_str(), MNT_DETACH);
}

TEST_F(FailingDiskTest, ReadOnlyFolderCostsOnlyTheSavesWhileItIsSo) {
    const TemporaryFolder temporary;
    const fs::path folder = temporary / "data";
    Play(folder);
    std::optional<WithoutOverrides> asAnyUser;
    PlaysThrough(
        folder,
        [&] {
            asAnyUser.emplace();
            fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        },
        [&] {
            fs::permissions(folder, fs::perms::owner_all);
            asAnyUser.reset();
        });
}

}  // namespace
