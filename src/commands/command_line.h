// The shell commands: `rigbook WORD ARGUMENTS...` runs the command of that word and ends, instead of starting
// the screens. One table names every command word.
#pragma once

#include <array>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"

namespace rigbook {

inline constexpr int kCommandDone = 0;
// The command could not do its work: a file it could not read or write.
inline constexpr int kCommandFailed = 1;
// The command line itself was wrong.
inline constexpr int kCommandUsageError = 2;

// What a command works with: its output, its messages and the date.
struct CommandContext {
    std::ostream& out;
    std::ostream& err;
    const Clock& clock;
};

using CommandArguments = std::vector<std::string_view>;

struct Command {
    std::string_view word;
    std::string_view usage;    // its line in the help, after "rigbook "
    std::string_view purpose;  // what it does, for the help
    int (*run)(const CommandArguments& arguments, CommandContext& context);
};

// The command a word names, or nothing when no command has that word.
const Command* FindCommand(std::string_view word);

// Runs the command named by the first argument with the arguments after it and gives its exit status;
// nothing when the first argument names no command, so that the screens start.
std::optional<int> RunCommandLine(int argc, const char* const* argv, CommandContext& context);

// The same on the standard streams and the system clock.
std::optional<int> RunCommandLine(int argc, const char* const* argv);

// The commands' part of the help: a line for each command and what it does.
std::string CommandsUsage();

}  // namespace rigbook
