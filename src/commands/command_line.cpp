// The table of command words and the dispatch on the first argument.
#include "commands/command_line.h"

#include <iostream>

#include "commands/plot_command.h"

namespace rigbook {

namespace {

// Looks the first argument up in a table of commands and runs the function beside the matching
// word. CommandsUsage builds its text from the same table, so a new row shows up in both.
constexpr std::string_view kCommandsHeading = "\nCommands:\n";
constexpr std::string_view kProgramName = "  rigbook ";
constexpr std::string_view kPurposeIndent = "      ";

constexpr std::array kCommands = {
    Command{kPlotWord, kPlotUsage, kPlotPurpose, RunPlotCommand},
};

}  // namespace

// The whole word must match, case included. The pointer leads into the constant table and stays
// valid.
const Command* FindCommand(std::string_view word) {
    for (const Command& command : kCommands) {
        if (command.word == word) return &command;
    }
    return nullptr;
}

std::optional<int> RunCommandLine(int argc, const char* const* argv, CommandContext& context) {
    // Nothing is returned without a first argument or for an unknown word; a status means that a
    // command ran.
    if (argc < 2) return std::nullopt;
    const Command* command = FindCommand(argv[1]);
    if (command == nullptr) return std::nullopt;
    CommandArguments arguments(argv + 2, argv + argc);
    return command->run(arguments, context);
}

std::optional<int> RunCommandLine(int argc, const char* const* argv) {
    // The context refers to this clock, which must outlive the call.
    SystemClock clock;
    CommandContext context{std::cout, std::cerr, clock};
    return RunCommandLine(argc, argv, context);
}

std::string CommandsUsage() {
    std::string usage(kCommandsHeading);
    for (const Command& command : kCommands) {
        usage += std::string(kProgramName) + std::string(command.usage) + "\n";
        usage += std::string(kPurposeIndent) + std::string(command.purpose) + "\n";
    }
    return usage;
}

}  // namespace rigbook
