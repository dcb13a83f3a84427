// The program's own options and its SHOW.DAT.
#include "commands/program_start.h"

#include <array>
#include <ostream>
#include <string_view>

#include "commands/command_line.h"

namespace rigbook {

namespace {

constexpr std::string_view kPrinter = "--printer";
constexpr std::string_view kVersion = "--version";
constexpr std::array<OptionSpec, 2> kOptions = {{
    {kPrinter, "COMMAND", '\0',
     "pipe each print-out to COMMAND (for example: lp)\n"
     "instead of writing it to the next free PRINTnnn.TXT"},
    {kVersion, "", 'V', "show the version"},
}};

constexpr std::string_view kUsage = "usage: rigbook [--printer COMMAND] [SHOW.DAT]\n";
constexpr std::string_view kAbout =
    "       rigbook --help | --version\n"
    "\n"
    "Start rigbook in the directory that holds the project files (*.DAT), with\n"
    "SHOW.DAT read as main menu choice 7 reads it when one is named.\n"
    "'rigbook print --help' and so on tell of each command.\n"
    "\n"
    "Options:\n";

void WriteHelp(std::ostream& out) {
    out << kUsage << CommandUsage() << kAbout << OptionsHelp(kOptions) << '\n' << kExitStatusHelp;
}

}  // namespace

ProgramStart StartProgram(std::span<const std::string> argument_list, CommandContext& context) {
    ProgramStart start{std::nullopt, "", "", NewProject(context.clock.Today())};
    const CommandArguments arguments = ParseCommandArguments(argument_list, kOptions);
    if (!arguments.error.empty()) {
        start.status = UsageError(context, "", arguments.error);
    } else if (arguments.help) {
        WriteHelp(context.out);
        start.status = kExitDone;
    } else if (arguments.Has(kVersion)) {
        context.out << "rigbook " << RIGBOOK_VERSION << '\n';
        start.status = kExitDone;
    } else if (arguments.words.size() > 1) {
        start.status = UsageError(context, "",
                                  "unknown command '" + arguments.words.front() +
                                      "' (commands: " + CommandList() + "; or one SHOW.DAT to open)");
    } else if (!arguments.words.empty()) {
        start.show_file = arguments.words.front();
        if (std::optional<Project> project = ReadProjectArgument(start.show_file, context)) {
            start.project = std::move(*project);
        } else {
            start.status = kExitRefused;
        }
    }
    start.printer_command = arguments.Value(kPrinter).value_or("");
    return start;
}

}  // namespace rigbook
