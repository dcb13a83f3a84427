// The shell commands: `rigbook WORD ...` runs one command on a project file and ends, without the screens.
// One table of command words.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "commands/command_context.h"
#include "commands/diff_command.h"
#include "commands/export_command.h"
#include "commands/import_command.h"
#include "commands/labels_command.h"
#include "commands/plot_command.h"
#include "commands/print_command.h"

namespace rigbook {

struct CommandWord {
    std::string_view word;
    CommandFunction run;
    std::string_view synopsis;  // what follows the word, for the program's --help
};

inline constexpr std::array kCommandWords = {
    CommandWord{"print", &RunPrintCommand, "FILE.DAT REPORT... [options]"},
    CommandWord{"export", &RunExportCommand, "FILE.DAT TABLE [--output PATH]"},
    CommandWord{"import", &RunImportCommand,
                "FILE.DAT TABLE CSV-FILE [--output NEW.DAT] [--replace] [--delimiter ,|;|tab]"},
    CommandWord{"plot", &RunPlotCommand,
                "FILE.DAT [--sheet NAME] [--scale SCALE] [--pdf] [--title TEXT] [--output PATH]"},
    CommandWord{"diff", &RunDiffCommand, "OLD.DAT NEW.DAT [--csv] [--title TEXT] [--output PATH]"},
    CommandWord{"labels", &RunLabelsCommand,
                "FILE.DAT [--range LOW-HIGH] [--sheet letter-30|a4-24] [--output PATH]"},
};

// Runs the command that the first argument names; nothing when it names none (the screens start then).
std::optional<int> RunCommandLine(std::span<const std::string> arguments, CommandContext& context);

// One usage line for each command, for the program's --help.
std::string CommandUsage();
// The command words as messages list them: "print, export, plot".
std::string CommandList();

}  // namespace rigbook
