// The steps the shell commands share.
#include "commands/command_context.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <system_error>
#include <utility>

#include "commands/project_argument.h"
#include "model/typed_answer.h"
#include "reports/project_title.h"
#include "storage/disk.h"
#include "storage/output_file.h"

namespace rigbook {

namespace {

// Carries a command from its raw arguments to its exit status. StartCommand parses the arguments
// against the command's CommandFrame and either sets a status, with which the command ends, or
// leaves it empty and the command goes on. The project is then read through ReadProjectArgument or
// ReadCommandProject, and the finished text leaves through WriteOutput. Messages go to
// context.err, so that standard output holds just the help or the result.
constexpr std::string_view kCannotWriteStandardOutput = "rigbook: cannot write to standard output\n";

// "needs one FILE.DAT", "needs FILE.DAT and REPORT".
std::string NeededWords(std::span<const std::string_view> words) {
    if (words.size() == 1) return "needs one " + std::string(words.front());
    std::string needed = "needs ";
    // Three words give "needs A, B and C": the last one is joined by " and ", those between by a
    // comma.
    for (size_t i = 0; i < words.size(); ++i) {
        if (i > 0) needed += i + 1 == words.size() ? " and " : ", ";
        needed += words[i];
    }
    return needed;
}

}  // namespace

int UsageError(CommandContext& context, std::string_view command, std::string_view message) {
    context.err << "rigbook" << (command.empty() ? "" : " ") << command << ": " << message << '\n';
    return kExitUsage;
}

int StandardOutputWritten(CommandContext& context) {
    // The flush pushes out what is still buffered, so a full disk shows up here. The stream also
    // tests false if an earlier write failed.
    if (context.out.flush()) return kExitDone;
    context.err << kCannotWriteStandardOutput;
    return kExitRefused;
}

// The order of the tests matters. A parse error comes before the help, and the help before the
// word count, so that "rigbook diff --help" works without file names. When status is left empty,
// there are at least as many words as the frame names, and callers index them on the strength of
// that.
CommandStart StartCommand(std::span<const std::string> arguments, const CommandFrame& frame,
                          CommandContext& context) {
    CommandStart start{ParseCommandArguments(arguments, frame.options), std::nullopt, std::nullopt};
    const CommandArguments& parsed = start.arguments;
    if (!parsed.error.empty()) {
        start.status = UsageError(context, frame.command, parsed.error);
    } else if (parsed.help) {
        frame.help(context.out);
        context.out << '\n' << frame.exit_statuses;
        start.status = StandardOutputWritten(context);
    } else if (parsed.words.size() < frame.words.size() ||
               (parsed.words.size() > frame.words.size() && !frame.repeats_last_word)) {
        start.status = UsageError(
            context, frame.command,
            NeededWords(frame.words) + " (try 'rigbook " + std::string(frame.command) + " --help')");
    } else if (std::optional<std::string> title = parsed.Value(kTitleOption.name)) {
        // The title is looked at last, once the words are known to fit. A text that reads as a
        // navigation key carries no title and is refused as a usage error.
        TitleAnswer answer = ProjectTitleOf(*title);
        if (HoldsControlCharacter(*title)) {
            // No title typed at the prompt can hold one; on paper or a terminal it would be a command.
            start.status =
                UsageError(context, frame.command,
                           std::string(kTitleOption.name) + ": a control character is not part of a title");
        } else if (answer.key == NavigationKey::kNone) {
            start.title = std::move(answer.title);
        } else {
            start.status = UsageError(
                context, frame.command,
                std::string(kTitleOption.name) + " '" + *title + "': a navigation word is not a title");
        }
    }
    return start;
}

std::optional<int> RefusePdfOnTerminal(const std::optional<std::string>& output, std::string_view command,
                                       CommandContext& context) {
    // Nothing is returned when the PDF may be written: the output names a file, or standard output
    // is not a terminal.
    if ((output && *output != kStandardOutput) || !context.out_is_terminal) return std::nullopt;
    return UsageError(context, command,
                      "will not write a PDF to a terminal: name a file with --output or redirect the output");
}

std::optional<Project> ReadProjectArgument(std::string_view path, CommandContext& context) {
    // This calls the overload that takes a base project and gives a ProjectFileRead; the second
    // argument tells the two apart.
    ProjectFileRead read = ReadProjectArgument(path, NewProject(context.clock.Today()));
    if (!read.project) TellRefusal(path, read, context);
    return std::move(read.project);
}

std::optional<Project> ReadCommandProject(const CommandStart& start, CommandContext& context) {
    // Needs a start whose status is empty, from a frame with at least one word; otherwise front()
    // has nothing to return. The title from --title replaces the one in memory, not the one in the
    // file.
    std::optional<Project> project = ReadProjectArgument(start.arguments.words.front(), context);
    if (project && start.title) project->title = *start.title;
    return project;
}

void TellRefusal(std::string_view file, const ProjectFileRead& read, CommandContext& context) {
    context.err << "rigbook: ";
    // "FILE NOT FOUND: X.DAT" names its file already; "FILE ENDS TOO EARLY" does not, and diff reads two.
    if (read.refusal.find(file) == std::string::npos) context.err << file << ": ";
    context.err << read.refusal;
    if (!read.detail.empty()) context.err << ": " << read.detail;
    context.err << '\n';
}

int WriteOutput(std::string_view text, const std::optional<std::string>& path, std::string_view project_file,
                CommandContext& context) {
    // The one name is passed as a span of length one over the parameter, which lives until the
    // call returns.
    return WriteOutput(text, path, std::span<const std::string_view>(&project_file, 1), context);
}

int WriteOutput(std::string_view text, const std::optional<std::string>& path,
                std::span<const std::string_view> project_files, CommandContext& context) {
    // Standard output is dealt with before the project files are compared, so a caller without a
    // path may pass an empty project name.
    if (!path || *path == kStandardOutput) {
        context.out.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (context.out.flush()) return kExitDone;
        context.err << kCannotWriteStandardOutput;
        return kExitRefused;
    }
    // Each name is checked before anything is written, so a refused output leaves the project file
    // as it was.
    for (std::string_view project_file : project_files) {
        if (WouldNameProject(*path, project_file)) {
            context.err << "rigbook: will not write over the project file " << *path << '\n';
            return kExitRefused;
        }
    }
    const WriteResult written = WriteNamedOutput(*path, text);
    if (written) return kExitDone;
    context.err << "rigbook: cannot write " << *path << ": " << std::strerror(written.error) << '\n';
    return kExitRefused;
}

}  // namespace rigbook
