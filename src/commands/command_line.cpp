// Dispatch of the shell commands by their word.
#include "commands/command_line.h"

#include "commands/command_arguments.h"

namespace rigbook {

std::optional<int> RunCommandLine(std::span<const std::string> arguments, CommandContext& context) {
    if (arguments.empty()) return std::nullopt;
    for (const CommandWord& command : kCommandWords) {
        if (arguments.front() == command.word) return command.run(arguments.subspan(1), context);
    }
    return std::nullopt;
}

std::string CommandUsage() {
    std::string usage;
    for (const CommandWord& command : kCommandWords) {
        usage += "       rigbook ";
        usage += command.word;
        usage += ' ';
        usage += command.synopsis;
        usage += '\n';
    }
    return usage;
}

std::string CommandList() {
    return CommaList(kCommandWords, [](const CommandWord& command) { return command.word; });
}

}  // namespace rigbook
