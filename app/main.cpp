/*
 * Parses the command line, plays until the window host returns, and reports a std::exception from
 * either as one line on stderr with a failing exit code.
 */
#include <cstdlib>
#include <exception>

#include <fmt/format.h>

#include "app/options.h"
#include "app/window.h"

int main(int argc, char** argv) {
    try {
        App::CommandLine commandLine("pralo", "Pralo Factory, an idle factory game.", "the XDG data folder");
        if (const auto exitCode = commandLine.Parse(argc, argv)) return *exitCode;
        App::PlayInWindow(commandLine.Shared());
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "pralo: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
