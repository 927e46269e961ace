/*
 * Starts pralo-drive as a child process, with its output in a log file, and collects how it ended.
 * The constructor spawns it, and Wait is the one place that reaps it and stores its status, which
 * Kill then reads to tell a killed process from one that had ended by itself. The helpers below
 * find the program, choose a seed that can be repeated, and read and write whole files.
 */
#include "game_process.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace Soak {

// The link is resolved first, then two levels are dropped: a test at /build/tests/soak gives
// /build/pralo-drive.
std::filesystem::path DriveProgram() {
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "pralo-drive";
}

std::uint64_t ChosenSeed(const std::string& purpose) {
    const char* given = std::getenv("SOAK_SEED");
    const std::uint64_t seed = given != nullptr ? std::strtoull(given, nullptr, 10) : std::random_device()();
    std::cout << "Seed of " << purpose << ": " << seed << " (SOAK_SEED=" << seed << " repeats it)\n";
    return seed;
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // The flush brings a write error out here; the stream's destructor would swallow it.
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

GameProcess::GameProcess(const std::filesystem::path& folder, const std::filesystem::path& script,
                         const std::filesystem::path& log, const std::vector<std::string>& options) {
    std::vector<std::string> words{DriveProgram(), "--data-dir", folder};
    words.insert(words.end(), options.begin(), options.end());
    words.push_back(script);
    std::vector<char*> arguments;
    // The pointers are taken only once the list of words is complete, since growing it could move
    // the strings they point into.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    // Standard error shares the log's open file and its offset, so the two streams do not
    // overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // posix_spawn returns its error number instead of setting errno.
    const int failed = posix_spawn(&pid_, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) throw std::system_error(failed, std::generic_category(), "cannot start pralo-drive");
}

GameProcess::~GameProcess() {
    Kill();
}

bool GameProcess::Kill() {
    // Once the process is reaped, its number may belong to another one, so no signal is sent.
    if (ended_) return false;
    // Whether it ended by itself shows in how it ended, not in whether the signal was sent.
    kill(pid_, SIGKILL);
    Wait();
    return WIFSIGNALED(status_) && WTERMSIG(status_) == SIGKILL;
}

int GameProcess::Wait() {
    if (!ended_) {
        while (waitpid(pid_, &status_, 0) < 0) {
            if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "waitpid");
        }
        ended_ = true;
    }
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

}  // namespace Soak
