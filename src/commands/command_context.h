// What every shell command is given (the streams it writes to and the clock that dates its print-outs), and
// the frame all commands share: the options every command means the same by, the start of a command (its
// arguments, its help, its usage errors), the project file read, the text written out.
#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "commands/command_arguments.h"
#include "commands/exit_status.h"
#include "model/project.h"
#include "platform/clock.h"

namespace rigbook {

struct CommandContext {
    std::ostream& out;
    std::ostream& err;
    const Clock& clock;
};

// A command run on the arguments after its word; returns the exit status.
using CommandFunction = int (*)(std::span<const std::string> arguments, CommandContext& context);

// The options that mean the same for every command that takes them.
inline constexpr OptionSpec kOutputOption{"--output", "PATH", 'o',
                                          "write to PATH instead of standard output\n"
                                          "(\"-\" names standard output)"};
inline constexpr OptionSpec kTitleOption{"--title", "TEXT", '\0',
                                         "the project title: \"PROJECT TITLE = \" and up to 39\n"
                                         "characters of TEXT, taken as the print-out menu takes\n"
                                         "a typed title"};
// What --output names for standard output.
inline constexpr std::string_view kStandardOutput = "-";

// A command of the form `rigbook COMMAND [options] WORD...`: the options may stand before, between or
// after the words.
struct CommandFrame {
    std::string_view command;                 // "print"
    std::span<const std::string_view> words;  // what it takes after its word: "FILE.DAT", "REPORT"
    std::span<const OptionSpec> options;
    // The usage, what the command does and its options; the frame adds the exit statuses.
    void (*help)(std::ostream& out);
    std::string_view exit_statuses = kExitStatusHelp;
};

// Writes "rigbook COMMAND: MESSAGE" on standard error ("rigbook: MESSAGE" without a command); the status
// of a usage error.
int UsageError(CommandContext& context, std::string_view command, std::string_view message);

// The arguments of a command, or the status it ends with at once: done after its help, or a usage error.
struct CommandStart {
    CommandArguments arguments;
    std::optional<int> status;
    std::optional<std::string> title;  // the project title --title gives
};
CommandStart StartCommand(std::span<const std::string> arguments, const CommandFrame& frame,
                          CommandContext& context);

// Reads the project file at the path over a new project dated today. A refused file writes its reason on
// standard error and gives nothing.
std::optional<Project> ReadProjectArgument(std::string_view path, CommandContext& context);
// Reads the project file the command's first word names, with the title its --title gives.
std::optional<Project> ReadCommandProject(const CommandStart& start, CommandContext& context);

// Writes the text whole to standard output (no path, or "-"), or to the file at the path (replaced only
// once the new text is completely written). The status: done, or refused with a message when it could not
// be written. Output aimed at the project file the command read is refused: it would lose the project.
int WriteOutput(std::string_view text, const std::optional<std::string>& path, std::string_view project_file,
                CommandContext& context);

}  // namespace rigbook
