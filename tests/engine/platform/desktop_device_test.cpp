#include "platform/device/desktop_device.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "tests/support/engine_test.h"
#include "tests/support/temporary_folder.h"

namespace {

using namespace Platform;

/// The desktop's opener is a script of the test's, first on the PATH.
class DesktopOpenerTest : public EngineTest {
protected:
    // The old PATH is copied before it is changed, since setenv may invalidate the pointer getenv
    // returned.
    DesktopOpenerTest() : path_(std::getenv("PATH")) {
        setenv("PATH", (Folder / "bin:" + path_).c_str(), 1);
        Engine::Log::OnMessage.Subscribe(this, [this](const Engine::LogMessage& message) {
            if (message.Type == Engine::LogType::Warning) Warnings.push_back(message.Text);
        });
    }
    ~DesktopOpenerTest() override { setenv("PATH", path_.c_str(), 1); }

    /// The opener writes its process id, then runs `body`.
    void InstallOpener(const std::string& body) const {
        // An existing folder is no error, so a test can install one script after another. The
        // process id is written before the body runs, so even an opener that fails at once leaves
        // it behind.
        std::filesystem::create_directory(Folder / "bin");
        std::ofstream(Folder / "bin/xdg-open") << "#!/bin/sh\necho $$ > " << Folder / "pid" << '\n'
                                               << body << '\n';
        std::filesystem::permissions(Folder / "bin/xdg-open", std::filesystem::perms::owner_all);
    }

    /// Frames go on meanwhile, as they would in the game.
    template <class F>
    bool Eventually(F condition) {
        // Gives up after 200 tries of 25 ms, about 5 s plus the frames, and then asks the
        // condition once more.
        for (int tries = 0; tries < 200 && !condition(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
            Frames();
        }
        return condition();
    }

    /// Whether the opener is still a process, running or a zombie.
    bool OpenerExists() const {
        std::string pid;
        // A missing or still empty file leaves the text empty, which counts as no opener. A
        // process that has ended keeps its /proc entry until its parent has waited for it, so this
        // turns false only after the reaping.
        std::ifstream(Folder / "pid") >> pid;
        return !pid.empty() && std::filesystem::exists("/proc/" + pid);
    }

    /// Of this process.
    static std::size_t Threads() {
        // Linux lists one entry per thread there.
        const auto tasks = std::filesystem::directory_iterator("/proc/self/task");
        return static_cast<std::size_t>(std::distance(begin(tasks), end(tasks)));
    }

    TemporaryFolder Folder;
    std::vector<std::string> Warnings;

private:
    std::string path_;
};

TEST_F(DesktopOpenerTest, AnOpenerIsReapedWhenItEndsAndAFailureIsLoggedOnce) {
    struct Case {
        const char* Body;
        std::size_t Warnings;
    };
    // The third script ends by a signal and so has no exit code, which must count as a failure
    // too.
    for (const Case& test : {Case{"exit 0", 0}, Case{"exit 3", 1}, Case{"kill -9 $$", 1}}) {
        SCOPED_TRACE(test.Body);
        Warnings.clear();
        // The id left by the previous script would satisfy the wait below before the new one has
        // started.
        std::filesystem::remove(Folder / "pid");
        InstallOpener(test.Body);
        DesktopDevice device;
        // Taken before the call, as the mark the count has to fall back to once the waiting thread
        // is gone.
        const std::size_t threads = Threads();
        device.OpenUrl("mailto:help@example.org?subject=Hi&body=User%20Id%3A%2042", {});

        ASSERT_TRUE(Eventually([&] { return std::filesystem::exists(Folder / "pid"); }));
        EXPECT_TRUE(Eventually([&] { return !OpenerExists(); })) << "the opener is left a zombie";
        // What the thread that waits for the opener has to say, it has handed to the frames once it has
        // ended.
        ASSERT_TRUE(Eventually([&] { return Threads() <= threads; })) << "the waiting thread goes on";
        Frames(1);
        ASSERT_EQ(Warnings.size(), test.Warnings);
        if (test.Warnings > 0) {
            EXPECT_THAT(Warnings[0],
                        testing::StartsWith("Nothing opened mailto:help@example.org: the opener"));
            // The 42 stands in the query part of the address, which may hold a user's data and
            // must stay out of the log.
            EXPECT_THAT(Warnings[0], testing::Not(testing::HasSubstr("42")));
        }
    }
}

TEST_F(DesktopOpenerTest, NobodyWaitsForAnOpenerThatOutlastsTheTap) {
    InstallOpener("sleep 1");
    DesktopDevice device;
    const std::size_t threads = Threads();
    const auto start = std::chrono::steady_clock::now();
    device.OpenUrl("https://example.org", {});
    // The script sleeps for a second, so a call that waited for it could not be back within half
    // of one.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    ASSERT_TRUE(Eventually([&] { return std::filesystem::exists(Folder / "pid"); }));
    EXPECT_TRUE(OpenerExists());
    EXPECT_TRUE(Eventually([&] { return !OpenerExists(); }));
    ASSERT_TRUE(Eventually([&] { return Threads() <= threads; }));
    Frames(1);
    EXPECT_TRUE(Warnings.empty());
}

TEST_F(DesktopOpenerTest, ADesktopWithoutAnOpenerSaysSoOnce) {
    // Only the test's folder is left on the PATH, and no script was installed in it.
    setenv("PATH", (Folder / "bin").c_str(), 1);
    DesktopDevice().OpenUrl("https://example.org", {});
    Frames(3);
    EXPECT_THAT(Warnings, testing::ElementsAre(testing::StartsWith("Cannot run xdg-open")));
}

// The caller hears whether a program took the address, at the start of a frame on the main thread, never
// from within the call.
TEST_F(DesktopOpenerTest, WhetherTheAddressOpenedComesBackOnTheMainThread) {
    const auto mainThread = std::this_thread::get_id();
    std::optional<bool> opened;
    std::thread::id heardOn;
    const auto open = [&] {
        opened.reset();
        // The device is a temporary and gone once this statement ends, so the answer has to arrive
        // without it.
        DesktopDevice().OpenUrl("https://example.org", [&](bool answer) {
            opened = answer;
            heardOn = std::this_thread::get_id();
        });
        // An answer given from within the call would already be here.
        EXPECT_FALSE(opened.has_value());
        EXPECT_TRUE(Eventually([&] { return opened.has_value(); }));
        EXPECT_EQ(heardOn, mainThread);
    };
    for (const auto& [body, expected] :
         {std::pair{"exit 0", true}, {"exit 3", false}, {"kill -9 $$", false}}) {
        SCOPED_TRACE(body);
        InstallOpener(body);
        open();
        EXPECT_EQ(opened, expected);
    }
    // The folder does not exist, so this covers the case in which no program can be started; the
    // caller still gets its answer.
    setenv("PATH", (Folder / "nowhere").c_str(), 1);
    open();
    EXPECT_EQ(opened, false) << "without an opener";
}

}  // namespace
