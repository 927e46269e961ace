// The game as a real process of its own, run by pralo-drive on a data folder, so that it can be killed
// at any moment, even in the middle of writing a file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace Soak {

class GameProcess {
public:
    /// Starts the script on the data folder; all it prints goes to `log`.
    GameProcess(const std::filesystem::path& folder, const std::filesystem::path& script,
                const std::filesystem::path& log, const std::vector<std::string>& options);
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    /// Kills it if it is still running.
    ~GameProcess();

    /// SIGKILL; false if it had already ended.
    bool Kill();
    /// Waits for it to end by itself, and answers its exit code (-1 for a signal).
    int Wait();

private:
    pid_t pid_ = -1;
    int status_ = 0;
    bool ended_ = false;
};

/// Where pralo-drive is: beside the folder of the test programs.
std::filesystem::path DriveProgram();

/// SOAK_SEED if it is set, else a new one; printed either way, so that a failure can be repeated.
std::uint64_t ChosenSeed(const std::string& purpose);

std::string ReadText(const std::filesystem::path& file);
void WriteText(const std::filesystem::path& file, const std::string& text);

}  // namespace Soak
