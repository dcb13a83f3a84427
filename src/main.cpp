// rigbook: the paperwork tool of a theatre lighting designer. The shell commands, the options, the platform
// objects, the program, and the rescue of unsaved work when the terminal goes away.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "commands/command_line.h"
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

constexpr int kUsageError = 2;
constexpr int kTerminalError = 1;
constexpr int kRefusedFile = 1;
constexpr const char* kUsage = "usage: rigbook [--printer COMMAND] [SHOW.DAT]\n";
constexpr const char* kUsageOptions =
    "       rigbook --help | --version\n"
    "\n"
    "Start rigbook in the directory that holds the project files (*.DAT).\n"
    "  SHOW.DAT           start with this project read, as main menu choice 7 reads it\n"
    "  --printer COMMAND  pipe each print-out to COMMAND (for example: lp)\n"
    "                     instead of writing it to the next free PRINTnnn.TXT\n"
    "  -h, --help         show this help ('rigbook print --help' and so on for a command)\n"
    "  --version          show the version\n";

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
    rigbook::CommandContext command{std::cout, std::cerr, clock};
    if (std::optional<int> status = rigbook::RunCommandLine(arguments, command)) return *status;

    std::string printer_command;
    std::string show_file;
    for (int i = 1; i < argc; ++i) {
        std::string_view option = argv[i];
        if (option == "--help" || option == "-h") {
            std::fputs(kUsage, stdout);
            std::fputs(rigbook::CommandUsage().c_str(), stdout);
            std::fputs(kUsageOptions, stdout);
            return 0;
        }
        if (option == "--version") {
            std::printf("rigbook %s\n", RIGBOOK_VERSION);
            return 0;
        }
        if (option == "--printer") {
            if (i + 1 == argc) {
                std::fputs("rigbook: option '--printer' needs a COMMAND (try --help)\n", stderr);
                return kUsageError;
            }
            printer_command = argv[++i];
            continue;
        }
        if (!option.empty() && option.front() != '-') {
            if (show_file.empty()) {
                show_file = option;
                continue;
            }
            std::fprintf(stderr, "rigbook: unknown command '%s' (commands: %s; or one SHOW.DAT to open)\n",
                         show_file.c_str(), rigbook::CommandList().c_str());
            return kUsageError;
        }
        std::fprintf(stderr, "rigbook: unknown option '%s' (try --help)\n", argv[i]);
        return kUsageError;
    }
    auto project = std::make_unique<rigbook::Project>(rigbook::NewProject(clock.Today()));
    if (!show_file.empty()) {
        rigbook::ProjectFileRead read = rigbook::ReadProjectArgument(show_file, *project);
        if (!read.project) {
            std::fprintf(stderr, "rigbook: %s\n", read.refusal.c_str());
            return kRefusedFile;
        }
        *project = std::move(*read.project);
    }
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        std::fputs("rigbook: needs an interactive terminal\n", stderr);
        return kUsageError;
    }
    if (std::string unsuitable = rigbook::TerminalConsole::Unsuitable(); !unsuitable.empty()) {
        std::fprintf(stderr, "%s\n", unsuitable.c_str());
        return kTerminalError;
    }
    std::error_code error;
    std::filesystem::path start_directory = std::filesystem::current_path(error);
    if (error) start_directory = ".";
    std::unique_ptr<rigbook::Printer> printer;
    if (printer_command.empty()) {
        printer = std::make_unique<rigbook::FilePrinter>();
    } else {
        printer = std::make_unique<rigbook::CommandPrinter>(printer_command);
    }
    // A new program, or the show just read, holds nothing to lose yet.
    rigbook::ProjectFiles files;
    files.MarkSaved(*project);
    // A show opened from another directory is saved back there.
    if (!show_file.empty()) files.set_show_prefix(rigbook::SplitShowFileName(show_file).prefix);
    try {
        rigbook::TerminalConsole console;
        rigbook::Input input(console);
        // A printer command can take a while; the screen says so meanwhile.
        rigbook::NoticePrinter shown_printer(*printer, console);
        rigbook::Printer& session_printer = printer_command.empty() ? *printer : shown_printer;
        rigbook::Session session{*project, input, session_printer, &files};
        rigbook::RunProgram(session, rigbook::RescueNotice(rigbook::RescueDirectories(start_directory)));
    } catch (const rigbook::TerminalLost& lost) {
        // The one exception that crosses the screens: the keyboard has gone or the program was told to stop,
        // so no screen could go on. The console has given the terminal back by now; there is nobody left to
        // ask about saving, so unsaved work goes to a rescue file.
        std::fprintf(stderr, "rigbook: %s\n", lost.what());
        RescueUnsavedWork(start_directory, files, *project);
        return kTerminalError;
    }
    return 0;
}
