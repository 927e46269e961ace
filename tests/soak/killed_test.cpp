// The game killed with SIGKILL at random moments of a play-through, and started again each time on the same
// data folder, loses no completed save, grants nothing twice and can still be finished.
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <regex>
#include <thread>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "game_process.h"
#include "saves_on_disk.h"
#include "tests/support/temporary_folder.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Kills 4, 8 and so on up to 200, 50 in all, try to land in a save.
constexpr int Kills = 200;
// One kill in four waits for the player file's draft to be written, so that it lands among the renames.
constexpr int KillsInASave = 4;
// The time given to the game as long as the folder holds no whole save; after that, each run
// starts one second past the last save.
constexpr double StartOfTheClock = 1800000000;

// Waits until a draft of the player file has been written and closed, for `limit` at most.
class DraftWatch {
public:
    // Events queue up from here on, so a draft written before Await is called is still seen. The
    // descriptor does not block, so that a read after a poll without events returns at once.
    explicit DraftWatch(const fs::path& folder) : inotify_(inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
        inotify_add_watch(inotify_, folder.c_str(), IN_CLOSE_WRITE);
    }
    DraftWatch(const DraftWatch&) = delete;
    DraftWatch& operator=(const DraftWatch&) = delete;
    ~DraftWatch() { close(inotify_); }

    bool Await(std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        // The events are read in place through a cast, so the buffer needs their alignment.
        alignas(inotify_event) char events[4096];
        while (std::chrono::steady_clock::now() < end) {
            pollfd ready{.fd = inotify_, .events = POLLIN, .revents = 0};
            poll(&ready, 1, 20);
            // With nothing to read this gives -1, and the loop over the events is skipped.
            const ssize_t length = read(inotify_, events, sizeof(events));
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                if (event->len > 0 && std::string_view(event->name) == "player.sav.tmp") return true;
                // Records vary in size, because len counts the name together with its padding of
                // null bytes. That is also why the name is compared up to its first null and not
                // by len.
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return false;
    }

private:
    int inotify_;
};

// The balances on the top bar, as `tree` printed them.
std::map<std::string, long long> ShownBalances(const std::string& log) {
    // A line with Balances/Gems/Label "120" gives Gems the value 120. The number has to fill the
    // quotes, so a text such as "1,200" is not matched, and the map then holds fewer than three
    // balances.
    static const std::regex line(R"(Balances/(Gems|Hearts|Paint)/Label +"(\d+)\")");
    std::map<std::string, long long> shown;
    for (std::sregex_iterator found(log.begin(), log.end(), line), end; found != end; ++found) {
        shown[(*found)[1]] = std::stoll((*found)[2]);
    }
    return shown;
}

std::string Summary(const Soak::Progress& progress) {
    return fmt::format("level {}, tasks {}, balances {}, house {}, tutorials {}", progress.Level,
                       progress.Counter(fmt::format("TasksCompleted_{}", progress.Level)),
                       fmt::join(progress.Balances, " "), progress.List("MetaCompletedTasks").dump(),
                       progress.List("tutorial_progress").dump());
}

// Tasks are counted per level, so the level decides first: level 3 with no task done is ahead of
// level 2 with five. Equal progress counts as ahead too, since a run may be killed before it saves
// anything.
bool Ahead(const Soak::Progress& later, const Soak::Progress& earlier) {
    const auto tasks = [](const Soak::Progress& progress) {
        return progress.Counter(fmt::format("TasksCompleted_{}", progress.Level));
    };
    if (later.Level != earlier.Level) return later.Level > earlier.Level;
    return tasks(later) >= tasks(earlier) &&
           later.List("MetaCompletedTasks").size() >= earlier.List("MetaCompletedTasks").size();
}

// These numbers are only printed at the end; no check depends on them.
struct Figures {
    int Kills = 0;
    int MidSave = 0;
    int WithoutCurrentCopy = 0;
    int PreviousCopyUsed = 0;
    int ShownAndCompared = 0;
    int EndedBeforeTheKill = 0;
};

// Every round starts a new process on the same folder and kills it. It then compares the log with
// the save that the round before left, and the files on disk with the rules. What the round before
// left is held in saved and currentCopyMissing, so the log has to be checked before the two are
// updated.
TEST(KilledGameTest, KeepsEveryCompletedSaveAndIsFinishedInTheEnd) {
    const std::uint64_t seed = Soak::ChosenSeed("the kills");
    RecordProperty("seed", std::to_string(seed));
    std::mt19937_64 dice(seed);

    const TemporaryFolder temporary;
    const fs::path folder = temporary / "data";
    const fs::path script = temporary / "play.drive";
    const fs::path log = temporary / "run.log";
    fs::create_directories(folder);
    // Three seconds in, the floor shows and the balances on the top bar are those that were loaded: nothing
    // is bought by then.
    Soak::WriteText(script, "wait 3\ntree\nautoplay 9\nexpect EndGameDialog\n");

    Figures figures;
    std::optional<Soak::Progress> saved;
    bool currentCopyMissing = false;
    const auto started = std::chrono::steady_clock::now();
    for (int kill = 1; kill <= Kills; ++kill) {
        SCOPED_TRACE(fmt::format("kill {} of seed {}", kill, seed));
        // The device's clock went on while the game was dead.
        const auto loaded = Soak::LastWholePlayer(folder);
        const double utc = loaded ? std::stod(loaded->at("LastSave")) + 1 : StartOfTheClock;
        std::optional<DraftWatch> watch;
        const bool inASave = kill % KillsInASave == 0;
        // The watch must stand before the game starts, or it could miss an early draft.
        if (inASave) watch.emplace(folder);
        const std::vector<std::string> options{
            "--log", "info", "--seed", std::to_string(kill), "--utc", fmt::format("{}", utc)};
        Soak::GameProcess game(folder, script, log, options);
        // Once the draft is closed, a delay of 0 to 2999 microseconds spreads the kills over the
        // renames that follow. If no draft comes within 5 seconds, the kill falls at a random
        // moment like the others, 100 to 699 milliseconds later.
        if (inASave && watch->Await(5s)) {
            std::this_thread::sleep_for(std::chrono::microseconds(dice() % 3000));
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(100 + dice() % 600));
        }
        const bool killed = game.Kill();
        figures.Kills += killed ? 1 : 0;
        figures.EndedBeforeTheKill += killed ? 0 : 1;

        // What this run showed and logged, against what it should have loaded.
        const std::string output = Soak::ReadText(log);
        // A run killed before it printed the tree may not have loaded the player yet, so its log
        // proves nothing about which copy was used.
        const bool reachedTheTree = output.find("TopBar/Balances") != std::string::npos;
        if (reachedTheTree) {
            const bool usedPrevious =
                output.find("using the previous copy of player.sav") != std::string::npos;
            // This holds in both directions: the previous copy is used when the last kill left no
            // current one, and not otherwise.
            EXPECT_EQ(usedPrevious, currentCopyMissing) << output;
            figures.PreviousCopyUsed += usedPrevious ? 1 : 0;
        }
        // All three balances are needed, as the log may have been cut off in the middle of the
        // tree.
        if (const auto shown = ShownBalances(output); shown.size() == 3 && saved) {
            EXPECT_EQ(shown.at("Gems"), saved->Balance("hard")) << output;
            EXPECT_EQ(shown.at("Hearts"), saved->Balance("upgrade")) << output;
            EXPECT_EQ(shown.at("Paint"), saved->Balance("renovation")) << output;
            ++figures.ShownAndCompared;
        }

        // A save is never half written: the current copy is whole or gone, and then the previous one is.
        const auto current = Soak::StateOf(folder / "player.sav");
        const auto previous = Soak::StateOf(folder / "player.bak");
        ASSERT_NE(current, Soak::CopyState::Damaged);
        ASSERT_NE(previous, Soak::CopyState::Damaged);
        const bool midSave =
            fs::exists(folder / "player.sav.tmp") || fs::exists(folder / "preferences.sav.tmp");
        figures.MidSave += midSave ? 1 : 0;
        // Kept for the next round, whose run then has to report that it used the previous copy.
        currentCopyMissing = current == Soak::CopyState::Absent && previous == Soak::CopyState::Whole;
        figures.WithoutCurrentCopy += currentCopyMissing ? 1 : 0;

        const auto last = Soak::LastWholePlayer(folder);
        // No save at all is fine only until the first one has been seen; from then on it means
        // that progress was lost.
        if (!last) {
            ASSERT_FALSE(saved) << "the saves are gone";
            continue;
        }
        auto progress = Soak::Progress::Of(*last);
        ASSERT_TRUE(progress);
        EXPECT_EQ(Soak::BrokenRules(*progress), "")
            << "before: " << (saved ? Summary(*saved) : "nothing") << "\nafter: " << Summary(*progress);
        // The rules look at one save by itself, so a step back to an older valid save shows only
        // in this comparison.
        if (saved) {
            EXPECT_TRUE(Ahead(*progress, *saved)) << "went back from level " << saved->Level;
        }
        // From here on this save is the least that the next run has to show and keep.
        saved = std::move(progress);
        if (testing::Test::HasFailure()) break;
    }
    const auto killing = std::chrono::steady_clock::now() - started;

    // Played to the end without a kill.
    Soak::GameProcess last(folder, script, log,
                           {"--seed", "1000", "--utc", Soak::LastWholePlayer(folder)->at("LastSave")});
    // Wait gives -1 for a process ended by a signal, so 0 means that the script ran through to its
    // end.
    EXPECT_EQ(last.Wait(), 0) << Soak::ReadText(log);
    const auto finished = Soak::Progress::Of(*Soak::LastWholePlayer(folder));
    ASSERT_TRUE(finished);
    EXPECT_EQ(Soak::BrokenRules(*finished), "");
    // The whole house was done once, and every task paid its "renovation".
    long long payable = Soak::Limits::OfTheGame().RenovationFromLessons;
    for (const auto& [level, amount] : Soak::Limits::OfTheGame().Renovation) payable += amount;
    long long spent = 0;
    for (const auto& [task, cost] : Soak::Limits::OfTheGame().RenovationCosts) spent += cost;
    EXPECT_EQ(finished->List("MetaCompletedTasks").size(), Soak::Limits::OfTheGame().RenovationCosts.size());
    // This is the lower bound, where BrokenRules sets the upper one. Paint bought in the shop is
    // left out because a player need not buy it. With 40 held and 960 spent, up to 1000 payable is
    // accounted for.
    EXPECT_GE(finished->Balance("renovation") + spent, payable);

    const auto seconds = [](auto duration) { return std::chrono::duration<double>(duration).count(); };
    std::cout << fmt::format(
        "Kills: {}, of which {} landed in the middle of a save and {} left no current copy of the player "
        "file;\nthe previous copy was used {} times; the shown balances were compared with the save {} "
        "times;\n{} runs ended before their kill. Killing took {:.0f} s, finishing {:.0f} s, at level {}.\n",
        figures.Kills, figures.MidSave, figures.WithoutCurrentCopy, figures.PreviousCopyUsed,
        figures.ShownAndCompared, figures.EndedBeforeTheKill, seconds(killing),
        seconds(std::chrono::steady_clock::now() - started - killing), saved ? saved->Level : -1);
}

}  // namespace
