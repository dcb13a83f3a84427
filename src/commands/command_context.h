// What every shell command is given (the streams it writes to and the clock that dates its print-outs), and
// the frame all commands share: the options every command means the same by, the start of a command (its
// arguments, its help, its usage errors), the project file read, the text written out.
#pragma once

#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "commands/command_arguments.h"
#include "commands/exit_status.h"
#include "model/project.h"
#include "platform/clock.h"
#include "storage/project_file.h"

namespace rigbook {

struct CommandContext {
    std::ostream& out;
    std::ostream& err;
    const Clock& clock;
    // What a command reads where a file argument is "-".
    std::istream& in = std::cin;
    // Whether standard output is a terminal, which a PDF is never written to.
    bool out_is_terminal = false;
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
    // Whether the last word may be given again and again: "REPORT..." takes one or more reports.
    bool repeats_last_word = false;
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

// The status once a command has written all it writes to standard output: done, or refused (with the
// reason on standard error) when the stream could not take it, as on a full disk or /dev/full.
int StandardOutputWritten(CommandContext& context);

// A PDF goes to a file or down a pipe, never onto a terminal, where it would only be noise: the usage error
// for a PDF bound for standard output while that is a terminal, nothing otherwise.
std::optional<int> RefusePdfOnTerminal(const std::optional<std::string>& output, std::string_view command,
                                       CommandContext& context);

// Reads the project file at the path over a new project dated today. A refused file writes its reason on
// standard error and gives nothing.
std::optional<Project> ReadProjectArgument(std::string_view path, CommandContext& context);
// Reads the project file the command's first word names, with the title its --title gives.
std::optional<Project> ReadCommandProject(const CommandStart& start, CommandContext& context);

// Writes why a project file was refused on standard error: "rigbook: FILE: REASON" (the file left out where
// the reason names it), and its detail after a colon.
void TellRefusal(std::string_view file, const ProjectFileRead& read, CommandContext& context);

// Writes the text whole to standard output (no path, or "-"), or to the file at the path (replaced only
// once the new text is completely written). The status: done, or refused with a message when it could not
// be written. Output aimed at the project file the command read is refused: it would lose the project.
int WriteOutput(std::string_view text, const std::optional<std::string>& path, std::string_view project_file,
                CommandContext& context);
// The same for a command that read several project files: output aimed at any of them is refused.
int WriteOutput(std::string_view text, const std::optional<std::string>& path,
                std::span<const std::string_view> project_files, CommandContext& context);

}  // namespace rigbook
