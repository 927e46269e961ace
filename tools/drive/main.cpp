/*
 * Reads the command line into the options of a Driver, plays one script on it and turns the
 * outcome into the exit code. The option callbacks fill the options and the script's name during
 * Parse, so the Driver is made only after it. Success takes a script that runs to its end and no
 * unexcused error line after Quit. A DriveError from the script is caught while the Driver still
 * lives; other exceptions end in main.
 */
#include <cstdlib>
#include <iostream>

#include <fmt/format.h>

#include "app/options.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "tools/drive/driver.h"
#include "tools/drive/script.h"

namespace {

using Drive::DriverOptions;

// The callback keeps a reference, so the target must live for as long as the CommandLine may call
// it.
auto TextInto(std::string& target) {
    return [&target](const std::string& value) {
        target = value;
        return true;
    };
}

template <class Number, class Target>
auto NumberInto(Target& target) {
    return [&target](const std::string& value) {
        const auto number = Engine::ParseNumber<Number>(value);
        // A bad value leaves 0 behind, and only the false result reports it. Target is a type of
        // its own so that it can be an optional, as for --utc, which stays empty when the option
        // is not given.
        target = number.value_or(0);
        return number.has_value();
    };
}

bool ReadSize(const std::string& value, Engine::Vec2& size) {
    constexpr int Largest = 8192;
    const auto sides = Engine::Split(value, 'x');
    if (sides.size() != 2) return false;
    // A side that is no number becomes 0 and falls below the corner at 1, 1, so "540xabc" gives
    // 540, 0 and is refused.
    size = {Engine::ParseNumber<int>(sides[0]).value_or(0), Engine::ParseNumber<int>(sides[1]).value_or(0)};
    return Engine::Rect{{1, 1}, {Largest, Largest}}.Contains(size);
}

void AddOptions(App::CommandLine& line, DriverOptions& options, std::string& script) {
    line.Add("--size", "WxH", "The screen in pixels (default: 540x960)",
             [&](const std::string& value) { return ReadSize(value, options.Size); });
    line.Add("--seed", "N", "Of the game's dice (default: 1)", NumberInto<std::uint64_t>(options.Seed));
    line.Add("--utc", "SECONDS", "The device's clock at the start", NumberInto<double>(options.Utc));
    line.Add("--locale", "NAME", "The device's locale (default: en_US)", TextInto(options.Locale));
    line.Add("--scene", "NAME", "The first scene (default: the game's own)", TextInto(options.Scene));
    line.Add("--content", "DIR", "Built content to lay over the game's", [&](const std::string& folder) {
        options.ContentRoots.emplace_back(folder);
        return std::filesystem::is_directory(folder);
    });
    line.Add("--log", "LEVEL", "Print from: info, warning (default) or error", [](const std::string& level) {
        using enum Engine::LogType;
        Engine::Log::PrintFrom(level == "info" ? Info : level == "error" ? Error : Warning);
        return level == "info" || level == "warning" || level == "error";
    });
    line.Add("SCRIPT", "FILE", "One command a line; - for the standard input", TextInto(script));
    line.SetFooter(Drive::CommandHelp());
}

bool Play(Drive::Driver& driver, const std::string& script) {
    try {
        if (script == "-") {
            Drive::RunScript(driver, std::cin, "stdin");
        } else {
            Drive::RunScriptFile(driver, script);
        }
    } catch (const Drive::DriveError& failure) {
        if (driver.IsRunning()) fmt::print(stderr, "On the screen:\n{}", Drive::Tree());
        fmt::print(stderr, "{}\n", failure.what());
        return false;
    }

    // The run ends before the errors are read, so that those logged while quitting count too.
    driver.Quit();
    const auto& errors = driver.UnexpectedErrors();
    if (!errors.empty()) {
        fmt::print(stderr, "pralo-drive: {} unexpected error line(s), the first: {}\n", errors.size(),
                   errors[0]);
    }
    return errors.empty();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        DriverOptions options;
        std::string script;
        App::CommandLine line("pralo-drive", "Plays the game by script, without a window.", "in memory");
        AddOptions(line, options, script);
        if (const auto exitCode = line.Parse(argc, argv)) return *exitCode;

        options.Game = line.Shared();
        // Parse has already put the --content folders in the list. Later roots lie over earlier
        // ones, so the installed content has to go in front of them.
        options.ContentRoots.insert(options.ContentRoots.begin(), App::InstalledContent());
        Drive::Driver driver(options);
        return Play(driver, script) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "pralo-drive: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
