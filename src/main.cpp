// rigbook: the paperwork tool of a theatre lighting designer. Options, the platform objects, the program.
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "commands/command_line.h"
#include "model/project.h"
#include "platform/clock.h"
#include "platform/printer.h"
#include "platform/terminal_console.h"
#include "program.h"
#include "ui/input.h"

namespace {

constexpr int kUsageError = 2;
constexpr const char* kUsage =
    "usage: rigbook [--printer COMMAND] [--help] [--version]\n"
    "\n"
    "Start rigbook in the directory that holds the project files (*.DAT).\n"
    "  --printer COMMAND  pipe each print-out to COMMAND (for example: lp)\n"
    "                     instead of writing it to the next free PRINTnnn.TXT\n"
    "  --help             show this help\n"
    "  --version          show the version\n";

}  // namespace

int main(int argc, char** argv) {
    // A command word first (`rigbook plot SHOW.DAT`) runs that command instead of the screens.
    if (std::optional<int> status = rigbook::RunCommandLine(argc, argv)) return *status;
    std::string printer_command;
    for (int i = 1; i < argc; ++i) {
        std::string_view option = argv[i];
        if (option == "--help") {
            std::fputs(kUsage, stdout);
            std::fputs(rigbook::CommandsUsage().c_str(), stdout);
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
        std::fprintf(stderr, "rigbook: unknown option '%s' (try --help)\n", argv[i]);
        return kUsageError;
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
    rigbook::SystemClock clock;
    auto project = std::make_unique<rigbook::Project>(rigbook::NewProject(clock.Today()));
    try {
        rigbook::TerminalConsole console;
        rigbook::Input input(console);
        rigbook::Session session{*project, input, *printer};
        rigbook::RunProgram(session);
    } catch (const rigbook::TerminalLost&) {
        // The console has given the terminal back by now; there is nobody left to ask about saving.
        std::fputs("rigbook: the terminal has gone away\n", stderr);
        return 1;
    }
    return 0;
}
