// The command line of the game and of pralo-drive: the options that they share, and a way to add more.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace App {

struct Options {
    /// Empty for the program's default.
    std::string DataDir;
    std::string Environment = "prod";
    std::string SettingsFile;
};

/// Knows --data-dir, --env, --settings, --help and --version from the start.
class CommandLine {
public:
    CommandLine(const std::string& program, const std::string& summary, const std::string& defaultDataDir);
    ~CommandLine();

    /// `accept` is called with each value given, and says whether it is a good one. A name without dashes
    /// is a required argument.
    void Add(const std::string& name, const std::string& valueName, const std::string& help,
             std::function<bool(const std::string&)> accept);
    void SetFooter(std::string text);

    /// The exit code when the program should end here: after --help or --version, or after one line about a
    /// bad option.
    std::optional<int> Parse(int argc, char** argv);
    const Options& Shared() const { return shared_; }

private:
    std::unique_ptr<CLI::App> parser_;
    Options shared_;
};

}  // namespace App
