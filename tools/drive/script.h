// The scripts of pralo-drive, one command a line; docs/testing.md describes them.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

namespace Drive {

class Driver;

/// Throws DriveError, with the file and the line, at the first command that fails. `file` names the script
/// in messages, and its folder is where `include` looks.
void RunScript(Driver& driver, std::istream& lines, const std::filesystem::path& file);
void RunScriptFile(Driver& driver, const std::filesystem::path& file);

/// A line for each command.
std::string CommandHelp();

}  // namespace Drive
