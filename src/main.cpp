// rigbook: the paperwork tool of a theatre lighting designer. Options, the platform objects, the program.
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "commands/command_line.h"
#include "commands/show_file.h"
#include "model/project.h"
#include "platform/clock.h"
#include "platform/printer.h"
#include "platform/terminal_console.h"
#include "program.h"
#include "ui/input.h"

namespace {

constexpr int kUsageError = 2;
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
        rigbook::ProjectFileRead read = rigbook::ReadShowFile(show_file, *project);
        if (!read.project) {
            std::fprintf(stderr, "rigbook: %s\n", read.refusal.c_str());
            return 1;
        }
        *project = std::move(*read.project);
    }
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        std::fputs("rigbook: needs an interactive terminal\n", stderr);
        return kUsageError;
    }
    std::unique_ptr<rigbook::Printer> printer;
    if (printer_command.empty()) {
        printer = std::make_unique<rigbook::FilePrinter>();
    } else {
        printer = std::make_unique<rigbook::CommandPrinter>(printer_command);
    }
    try {
        rigbook::TerminalConsole console;
        rigbook::Input input(console);
        rigbook::Session session{*project, input, *printer};
        rigbook::RunProgram(session);
    } catch (const rigbook::TerminalLost&) {
        // The one exception that crosses the screens: the keyboard has gone, so no screen could go on. The
        // console has given the terminal back by now; there is nobody left to ask about saving.
        std::fputs("rigbook: the terminal has gone away\n", stderr);
        return 1;
    }
    return 0;
}
