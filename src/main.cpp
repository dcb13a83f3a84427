// rigbook: the paperwork tool of a theatre lighting designer. The shell commands, the options, the platform
// objects, the program, and the rescue of unsaved work when the terminal goes away.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "commands/command_line.h"
#include "commands/pdf_printer.h"
#include "commands/program_start.h"
#include "commands/project_argument.h"
#include "model/project.h"
#include "platform/clock.h"
#include "platform/printer.h"
#include "platform/terminal_console.h"
#include "program.h"
#include "storage/project_files.h"
#include "storage/rescue_file.h"
#include "ui/input.h"

namespace {

constexpr const char* kNoTerminal = "rigbook: needs an interactive terminal\n";

// After the terminal has gone away: the project in memory, when it holds work that was never saved, goes to
// a rescue file in the directory rigbook was started in, or in the first place after it that takes one. The
// terminal has been given back by now, so the outcome can be told on standard error (it reaches nobody when
// the window was closed).
void RescueUnsavedWork(const std::filesystem::path& directory, const rigbook::ProjectFiles& files,
                       const rigbook::Project& project) {
    if (!files.HasUnsavedWork(project)) return;
    rigbook::RescueResult rescue = rigbook::RescueProject(rigbook::RescueDirectories(directory), project);
    if (rescue.failure.empty()) {
        std::fprintf(stderr, "rigbook: unsaved work rescued to %s\n", rescue.path.c_str());
    } else {
        std::fprintf(stderr, "rigbook: unsaved work could not be rescued: %s\n", rescue.failure.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    rigbook::SystemClock clock;
    rigbook::CommandContext command{std::cout, std::cerr, clock, std::cin, isatty(STDOUT_FILENO) == 1};
    if (std::optional<int> status = rigbook::RunCommandLine(arguments, command)) return *status;
    rigbook::ProgramStart start = rigbook::StartProgram(arguments, command);
    if (start.status) return *start.status;
    const std::string& printer_command = start.printer_command;
    const std::string& show_file = start.show_file;
    auto project = std::make_unique<rigbook::Project>(std::move(start.project));

    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        std::fputs(kNoTerminal, stderr);
        return rigbook::kExitRefused;
    }
    if (std::string unsuitable = rigbook::TerminalConsole::Unsuitable(); !unsuitable.empty()) {
        std::fprintf(stderr, "%s\n", unsuitable.c_str());
        return rigbook::kExitRefused;
    }
    std::error_code error;
    std::filesystem::path start_directory = std::filesystem::current_path(error);
    if (error) start_directory = ".";
    std::unique_ptr<rigbook::Printer> printer;
    if (printer_command.empty()) {
        printer = std::make_unique<rigbook::FilePrinter>(
            ".", start.pdf ? rigbook::kPdfPrintFile : rigbook::kTextPrintFile);
    } else {
        printer = std::make_unique<rigbook::CommandPrinter>(printer_command);
    }
    // With --pdf every job is set as a PDF first, then handed to the file or the command.
    std::unique_ptr<rigbook::Printer> pdf_printer;
    if (start.pdf) pdf_printer = std::make_unique<rigbook::PdfPrinter>(*printer, *project, *start.pdf);
    rigbook::Printer& job_printer = pdf_printer ? *pdf_printer : *printer;
    // A new program, or the show just read, holds nothing to lose yet.
    rigbook::ProjectFiles files;
    files.MarkSaved(*project);
    // A show opened from another directory is saved back there.
    if (!show_file.empty()) files.set_show_prefix(rigbook::SplitShowFileName(show_file).prefix);
    try {
        rigbook::TerminalConsole console;
        rigbook::Input input(console);
        // A printer command can take a while; the screen says so meanwhile.
        rigbook::NoticePrinter shown_printer(job_printer, console);
        rigbook::Printer& session_printer = printer_command.empty() ? job_printer : shown_printer;
        rigbook::Session session{*project, input, session_printer, &files};
        rigbook::RunProgram(session, rigbook::RescueNotice(rigbook::RescueDirectories(start_directory)));
    } catch (const rigbook::TerminalLost& lost) {
        // The one exception that crosses the screens: the keyboard has gone or the program was told to stop,
        // so no screen could go on. The console has given the terminal back by now; there is nobody left to
        // ask about saving, so unsaved work goes to a rescue file.
        std::fprintf(stderr, "rigbook: %s\n", lost.what());
        RescueUnsavedWork(start_directory, files, *project);
        return rigbook::kExitRefused;
    }
    return rigbook::kExitDone;
}
