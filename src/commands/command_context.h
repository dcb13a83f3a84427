// What every shell command is given (the streams it writes to and the clock that dates its print-outs),
// the exit statuses it ends with, and the steps all commands share: a usage error, the project file read,
// the text written out.
#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "commands/command_arguments.h"
#include "model/project.h"
#include "platform/clock.h"

namespace rigbook {

inline constexpr int kExitDone = 0;
// A file that cannot be read or is refused, or output that cannot be written.
inline constexpr int kExitRefused = 1;
// An unknown command, report, table or option, or a range whose first number is above the second or below 1.
inline constexpr int kExitUsage = 2;

struct CommandContext {
    std::ostream& out;
    std::ostream& err;
    const Clock& clock;
};

// A command run on the arguments after its word; returns the exit status.
using CommandFunction = int (*)(std::span<const std::string> arguments, CommandContext& context);

// Writes "rigbook COMMAND: MESSAGE" on standard error; the status of a usage error.
int UsageError(CommandContext& context, std::string_view command, std::string_view message);

// The arguments of a command of the form `rigbook COMMAND FILE.DAT WORD [options]`, or the status it ends
// with at once: done after its help, or a usage error.
struct CommandStart {
    CommandArguments arguments;
    std::optional<int> status;
};
CommandStart StartCommand(std::span<const std::string> arguments, std::span<const OptionSpec> options,
                          std::string_view command, std::string_view word_name,
                          void (*help)(std::ostream& out), CommandContext& context);

// Reads the project file at the path over a new project dated today. A refused file writes its reason on
// standard error and gives nothing.
std::optional<Project> ReadProjectArgument(std::string_view path, CommandContext& context);

// Writes the text whole to standard output, or to the file at the path (replaced only once the new text is
// completely written). The status: done, or refused with a message when it could not be written. Output
// aimed at the project file the command read is refused: it would lose the project.
int WriteOutput(std::string_view text, const std::optional<std::string>& path, std::string_view project_file,
                CommandContext& context);

}  // namespace rigbook
