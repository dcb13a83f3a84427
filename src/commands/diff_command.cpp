// The diff command: the two project files read as the data save screen reads them, compared, and the
// changes written as work notes or CSV; and the external diff driver that git runs.
#include "commands/diff_command.h"

#include <array>
#include <optional>
#include <ostream>
#include <string_view>

#include "commands/command_arguments.h"
#include "commands/project_argument.h"
#include "export/changes_csv.h"
#include "model/changes.h"
#include "reports/print_menu.h"
#include "reports/work_notes.h"
#include "storage/disk.h"

namespace rigbook {

namespace {

constexpr std::string_view kCommand = "diff";
constexpr std::string_view kCsv = "--csv";
constexpr std::string_view kTitle = "--title";
constexpr std::string_view kOutput = "--output";
constexpr std::string_view kGit = "--git";
constexpr std::array<OptionSpec, 3> kOptions = {{{kCsv, ""}, {kTitle, "TEXT"}, {kOutput, "PATH"}}};

// What git hands an external diff driver, in order, after the word --git.
enum GitArgument { kGitPath, kOldFile, kOldHex, kOldMode, kNewFile, kNewHex, kNewMode, kGitArguments };
// The side of a file that git has not got: a show added or deleted.
constexpr std::string_view kMissingSide = "/dev/null";
constexpr std::string_view kOldSide = "a/";
constexpr std::string_view kNewSide = "b/";

constexpr std::string_view kHelp =
    "usage: rigbook diff OLD.DAT NEW.DAT [--csv] [--title TEXT] [--output PATH]\n"
    "       rigbook diff --git PATH OLD-FILE OLD-HEX OLD-MODE NEW-FILE NEW-HEX NEW-MODE\n"
    "\n"
    "Compares two project files (read as the data save screen reads them) and writes what changed from\n"
    "OLD to NEW as work notes for the electricians: the venue field by field, then the units position by\n"
    "position in hanging order (added, removed, moved, recoloured, repatched), then the counts. The notes\n"
    "are a print-out: CR LF line ends, a new page after 50 lines, a form feed at the end.\n"
    "  --csv          write the changes as CSV instead: record,number,field,old,new\n"
    "  --title TEXT   the project title: \"PROJECT TITLE = \" and up to 39 characters of TEXT\n"
    "  --output PATH  write to PATH instead of standard output\n"
    "Exit status: 0 when the two projects are the same, 1 when they differ, 2 for trouble.\n"
    "\n"
    "With --git, rigbook is git's external diff driver: it takes the seven arguments git gives one (a\n"
    "missing side is /dev/null), writes the notes as plain lines (LF, no form feeds) and exits 0 whenever "
    "it\n"
    "could read both sides. In .gitattributes:  *.DAT diff=rigbook\n"
    "and:  git config diff.rigbook.command 'rigbook diff --git'\n";

int Differences(const ProjectChanges& changes) {
    return changes.empty() ? kDiffSame : kDiffDiffer;
}

// One side of git's pair: an empty project for a missing side, else the file at exactly that path.
std::optional<Project> ReadGitSide(std::string_view file, CommandContext& context) {
    Project empty = NewProject(context.clock.Today());
    if (file == kMissingSide) return empty;
    ProjectFileRead read = ReadProjectFileAt(std::string(file), file, empty);
    if (!read.project) TellRefusal(read, context);
    return std::move(read.project);
}

std::string GitSideName(std::string_view side, std::string_view file, std::string_view path) {
    if (file == kMissingSide) return std::string(kMissingSide);
    return std::string(side) + std::string(path);
}

int RunGitDriver(std::span<const std::string> git, CommandContext& context) {
    if (git.size() != kGitArguments) {
        return UsageError(context, kCommand,
                          "--git takes the seven arguments git gives a diff driver: PATH OLD-FILE OLD-HEX "
                          "OLD-MODE NEW-FILE NEW-HEX NEW-MODE");
    }
    const std::optional<Project> old_project = ReadGitSide(git[kOldFile], context);
    if (!old_project) return kDiffTrouble;
    const std::optional<Project> new_project = ReadGitSide(git[kNewFile], context);
    if (!new_project) return kDiffTrouble;
    const ProjectChanges changes = CompareProjects(*old_project, *new_project);
    const std::string notes =
        WorkNotes(*old_project, *new_project, changes, GitSideName(kOldSide, git[kOldFile], git[kGitPath]),
                  GitSideName(kNewSide, git[kNewFile], git[kGitPath]), NotesLayout::kPlain);
    // git stops the whole diff at a driver that does not exit 0, so a difference is no error here.
    return WriteOutput(notes, std::nullopt, std::string_view(), context) == kExitDone ? kDiffSame
                                                                                      : kDiffTrouble;
}

}  // namespace

int RunDiffCommand(std::span<const std::string> argument_list, CommandContext& context) {
    if (!argument_list.empty() && argument_list.front() == kGit) {
        return RunGitDriver(argument_list.subspan(1), context);
    }
    const CommandArguments arguments = ParseCommandArguments(argument_list, kOptions);
    if (!arguments.error.empty()) return UsageError(context, kCommand, arguments.error);
    if (arguments.help) {
        context.out << kHelp;
        return kDiffSame;
    }
    if (arguments.words.size() != 2) {
        return UsageError(context, kCommand, "needs OLD.DAT and NEW.DAT (try 'rigbook diff --help')");
    }
    const std::string& old_file = arguments.words[0];
    const std::string& new_file = arguments.words[1];
    const std::optional<Project> old_project = ReadProjectArgument(old_file, context);
    if (!old_project) return kDiffTrouble;
    std::optional<Project> new_project = ReadProjectArgument(new_file, context);
    if (!new_project) return kDiffTrouble;
    if (std::optional<std::string> title = arguments.Value(kTitle))
        new_project->title = ProjectTitleOf(*title);

    const ProjectChanges changes = CompareProjects(*old_project, *new_project);
    const std::string text =
        arguments.Has(kCsv) ? ChangesCsv(*old_project, *new_project, changes)
                            : WorkNotes(*old_project, *new_project, changes, SplitShowFileName(old_file).name,
                                        SplitShowFileName(new_file).name, NotesLayout::kPrinted);
    const std::array<std::string_view, 2> project_files = {old_file, new_file};
    if (WriteOutput(text, arguments.Value(kOutput), project_files, context) != kExitDone) return kDiffTrouble;
    return Differences(changes);
}

}  // namespace rigbook
