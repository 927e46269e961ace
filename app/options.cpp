/*
 * Wraps a CLI11 parser that writes the shared options straight into this object, so they are
 * settled once Parse has returned no exit code. Further options are added before parsing and hand
 * their values to a callback. Parse turns the parser's exceptions into exit codes.
 */
#include "app/options.h"

#include <algorithm>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "platform/device/device.h"

namespace App {

CommandLine::CommandLine(const std::string& program, const std::string& summary,
                         const std::string& defaultDataDir)
    : parser_(std::make_unique<CLI::App>(summary, program)) {
    parser_->set_version_flag("--version", program + ' ' + Platform::Device::Version());
    // The parser keeps references to the fields of shared_, so this object must stay at its
    // address while the parser is in use.
    parser_
        ->add_option("--data-dir", shared_.DataDir, "Where saves are kept (default: " + defaultDataDir + ")")
        ->option_text("DIR");
    parser_->add_option("--env", shared_.Environment, "dev, staging or prod (default: prod)")
        ->option_text("ENV")
        ->check(CLI::IsMember({"dev", "staging", "prod"}));
    parser_->add_option("--settings", shared_.SettingsFile, "JSON that overrides the build's hosts and keys")
        ->option_text("FILE")
        ->check(CLI::ExistingFile);
}

// Defined here because unique_ptr needs the complete CLI::App to destroy it, and the header only
// declares it.
CommandLine::~CommandLine() = default;

void CommandLine::Add(const std::string& name, const std::string& valueName, const std::string& help,
                      std::function<bool(const std::string&)> accept) {
    const auto acceptAll = [accept = std::move(accept)](const CLI::results_t& values) {
        // Stops at the first value refused; the false result makes CLI11 raise a parse error.
        return std::ranges::all_of(values, accept);
    };
    CLI::Option* option = parser_->add_option(name, acceptAll, help)->option_text(valueName);
    if (name.starts_with('-')) {
        // Lets the option be repeated: with "--x 1 --x 2", `accept` gets "1" and then "2".
        option->take_all();
    } else {
        option->required();
    }
}

void CommandLine::SetFooter(std::string text) {
    parser_->footer(std::move(text));
}

std::optional<int> CommandLine::Parse(int argc, char** argv) {
    constexpr int BadUsage = 2;
    try {
        parser_->parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& answered) {
        // Success is itself a ParseError, so it has to be caught first. exit prints the help or
        // version text and returns 0.
        return parser_->exit(answered);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", parser_->get_name(), error.what());
        return BadUsage;
    }
}

}  // namespace App
