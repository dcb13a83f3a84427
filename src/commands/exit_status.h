// The statuses rigbook and its shell commands end with, and the lines of every help that state them.
#pragma once

#include <string_view>

namespace rigbook {

inline constexpr int kExitDone = 0;
// A file that cannot be read, is refused or cannot be written; for the screens, no terminal or one that
// cannot move the cursor, or the terminal lost.
inline constexpr int kExitRefused = 1;
// A command line that is wrong: an unknown command, report, table or option, a value it cannot take.
inline constexpr int kExitUsage = 2;

// The statuses of the shell commands, for their help.
inline constexpr std::string_view kExitStatusHelp =
    "Exit status:\n"
    "  0  done\n"
    "  1  a file that cannot be read, is refused or cannot be written\n"
    "  2  a wrong command line\n";

// The statuses of rigbook itself, whose screens also end for want of a terminal.
inline constexpr std::string_view kProgramExitStatusHelp =
    "Exit status:\n"
    "  0  done\n"
    "  1  a file that cannot be read, is refused or cannot be written; no terminal, or\n"
    "     one that cannot move the cursor, or the terminal lost\n"
    "  2  a wrong command line\n";

}  // namespace rigbook
