// The steps the shell commands share.
#include "commands/command_context.h"

#include <cstring>
#include <filesystem>
#include <ostream>
#include <system_error>

#include "commands/project_argument.h"
#include "storage/disk.h"
#include "storage/output_file.h"

namespace rigbook {

namespace {

// The output path that means standard output, as for most Unix tools.
constexpr std::string_view kStandardOutput = "-";

}  // namespace

int UsageError(CommandContext& context, std::string_view command, std::string_view message) {
    context.err << "rigbook " << command << ": " << message << '\n';
    return kExitUsage;
}

CommandStart StartCommand(std::span<const std::string> arguments, std::span<const OptionSpec> options,
                          std::string_view command, std::string_view word_name,
                          void (*help)(std::ostream& out), CommandContext& context) {
    CommandStart start{ParseCommandArguments(arguments, options), std::nullopt};
    const CommandArguments& parsed = start.arguments;
    if (!parsed.error.empty()) {
        start.status = UsageError(context, command, parsed.error);
    } else if (parsed.help) {
        help(context.out);
        start.status = kExitDone;
    } else if (parsed.words.size() != 2) {
        start.status = UsageError(context, command,
                                  "needs FILE.DAT and " + std::string(word_name) + " (try 'rigbook " +
                                      std::string(command) + " --help')");
    }
    return start;
}

std::optional<Project> ReadProjectArgument(std::string_view path, CommandContext& context) {
    ProjectFileRead read = ReadProjectArgument(path, NewProject(context.clock.Today()));
    if (!read.project) {
        context.err << "rigbook: " << read.refusal;
        if (!read.detail.empty()) context.err << ": " << read.detail;
        context.err << '\n';
    }
    return std::move(read.project);
}

int WriteOutput(std::string_view text, const std::optional<std::string>& path, std::string_view project_file,
                CommandContext& context) {
    if (!path || *path == kStandardOutput) {
        context.out.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (context.out.flush()) return kExitDone;
        context.err << "rigbook: cannot write to standard output\n";
        return kExitRefused;
    }
    if (WouldNameProject(*path, project_file)) {
        context.err << "rigbook: will not write over the project file " << *path << '\n';
        return kExitRefused;
    }
    const WriteResult written = WriteNamedOutput(*path, text);
    if (written) return kExitDone;
    context.err << "rigbook: cannot write " << *path << ": " << std::strerror(written.error) << '\n';
    return kExitRefused;
}

}  // namespace rigbook
