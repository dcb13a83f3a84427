// The program's own options and its SHOW.DAT.
#include "commands/program_start.h"

#include <array>
#include <ostream>
#include <string_view>

#include "commands/command_line.h"

namespace rigbook {

namespace {

// Turns the program's own command line into a ProgramStart. One parse is followed by a chain of
// checks in which the first match decides: parse error, help, version, paper, number of words,
// then the project file. A set status means the program ends with that code; without one, the
// project is either the one read from the named file or a new one dated today.
constexpr std::string_view kPrinter = "--printer";
constexpr std::string_view kVersion = "--version";
constexpr std::string_view kPdf = "--pdf";
constexpr std::string_view kPaper = "--paper";
constexpr std::array<OptionSpec, 4> kOptions = {{
    {kPrinter, "COMMAND", '\0',
     "pipe each print-out to COMMAND (for example: lp)\n"
     "instead of writing it to the next free PRINTnnn.TXT"},
    {kPdf, "", '\0',
     "make each print-out a PDF: the next free PRINTnnn.PDF\n"
     "(or a PDF piped to the --printer COMMAND)"},
    {kPaper, "letter|a4", '\0', "the paper of the PDF print-outs (default: letter)"},
    {kVersion, "", 'V', "show the version"},
}};

constexpr std::string_view kUsage =
    "usage: rigbook [--printer COMMAND] [--pdf [--paper letter|a4]] [SHOW.DAT]\n";
constexpr std::string_view kAbout =
    "       rigbook --help | --version\n"
    "\n"
    "Start rigbook in the directory that holds the project files (*.DAT), with\n"
    "SHOW.DAT read as main menu choice 7 reads it when one is named.\n"
    "'rigbook print --help' and so on tell of each command.\n"
    "\n"
    "Options:\n";

void WriteHelp(std::ostream& out) {
    out << kUsage << CommandUsage() << kAbout << OptionsHelp(kOptions) << '\n' << kProgramExitStatusHelp;
}

}  // namespace

ProgramStart StartProgram(std::span<const std::string> argument_list, CommandContext& context) {
    ProgramStart start{std::nullopt, "", std::nullopt, "", NewProject(context.clock.Today())};
    const CommandArguments arguments = ParseCommandArguments(argument_list, kOptions);
    if (!arguments.error.empty()) {
        start.status = UsageError(context, "", arguments.error);
    } else if (arguments.help) {
        WriteHelp(context.out);
        start.status = StandardOutputWritten(context);
    } else if (arguments.Has(kVersion)) {
        context.out << "rigbook " << RIGBOOK_VERSION << '\n';
        start.status = StandardOutputWritten(context);
    } else if (arguments.Has(kPaper) && !PaperNamed(*arguments.Value(kPaper))) {
        // The option is tested before its value is dereferenced, so a missing --paper never gets
        // that far. A known paper passes on to the next check, which wants --pdf beside it.
        start.status =
            UsageError(context, "", "unknown paper '" + *arguments.Value(kPaper) + "' (papers: letter, a4)");
    } else if (arguments.Has(kPaper) && !arguments.Has(kPdf)) {
        start.status = UsageError(context, "", std::string(kPaper) + " goes with " + std::string(kPdf));
    } else if (arguments.words.size() > 1) {
        // Two or more words are needed for this message. "prnt SHOW.DAT" is reported as the
        // unknown command 'prnt', while "prnt" alone goes to the branch below and is read as a
        // project file name.
        start.status = UsageError(context, "",
                                  "unknown command '" + arguments.words.front() +
                                      "' (commands: " + CommandList() + "; or one SHOW.DAT to open)");
    } else if (!arguments.words.empty()) {
        start.show_file = arguments.words.front();
        if (std::optional<Project> project = ReadProjectArgument(start.show_file, context)) {
            start.project = std::move(*project);
        } else {
            // The new project made at the top stays in place here; the status alone stops the
            // start.
            start.status = kExitRefused;
        }
    }
    start.printer_command = arguments.Value(kPrinter).value_or("");
    // With --pdf and no --paper the paper is letter. This runs after a refusal too, where the
    // status already decides the outcome.
    if (arguments.Has(kPdf)) start.pdf = PaperNamed(arguments.Value(kPaper).value_or("letter"));
    return start;
}

}  // namespace rigbook
