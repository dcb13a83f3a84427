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
#include "reports/work_notes.h"
#include "storage/disk.h"

namespace rigbook {

namespace {

// Compares two project files and writes the changes, in one of two modes. RunDiffCommand takes the
// ordinary form through StartCommand, reads both files, and writes work notes or CSV; its status
// tells whether the projects differ. With --git first, RunGitDriver takes git's fixed argument
// list instead and writes plain notes to standard output. Both modes share CompareProjects and
// WorkNotes, and turn the failures of the shared command steps into kDiffTrouble.
constexpr std::string_view kCommand = "diff";
constexpr OptionSpec kCsvOption{"--csv", "", '\0',
                                "write the changes as CSV instead: record,number,field,old,new"};
constexpr std::array kOptions = {kCsvOption, kTitleOption, kOutputOption};
constexpr std::array<std::string_view, 2> kWords = {"OLD.DAT", "NEW.DAT"};
// Not in kOptions, so it counts just as the very first argument; anywhere else the parser reports
// an unknown option.
constexpr std::string_view kGit = "--git";

// What git hands an external diff driver, in order, after the word --git.
enum GitArgument { kGitPath, kOldFile, kOldHex, kOldMode, kNewFile, kNewHex, kNewMode, kGitArguments };
// The side of a file that git has not got: a show added or deleted.
constexpr std::string_view kMissingSide = "/dev/null";
constexpr std::string_view kOldSide = "a/";
constexpr std::string_view kNewSide = "b/";

void WriteHelp(std::ostream& out) {
    out << "usage: rigbook diff OLD.DAT NEW.DAT [--csv] [--title TEXT] [--output PATH]\n"
           "       rigbook diff --git PATH OLD-FILE OLD-HEX OLD-MODE NEW-FILE NEW-HEX NEW-MODE\n"
           "\n"
           "Compares two project files (read as the data save screen reads them) and writes what changed\n"
           "from OLD to NEW as work notes for the electricians: the venue field by field, then the units\n"
           "position by position in hanging order (added, removed, moved, recoloured, repatched), then the\n"
           "counts. The notes are a print-out: CR LF line ends, a new page after 50 lines, a form feed at\n"
           "the end.\n"
           "\n"
           "With --git, rigbook is git's external diff driver: it takes the seven arguments git gives one\n"
           "(a missing side is /dev/null), writes the notes as plain lines (LF, no form feeds) and exits 0\n"
           "whenever it could read both sides. In .gitattributes:  *.DAT diff=rigbook\n"
           "and once per clone:  git config diff.rigbook.command 'rigbook diff --git'\n"
           "\n"
           "Options:\n"
        << OptionsHelp(kOptions);
}

constexpr std::string_view kDiffExitStatusHelp =
    "Exit status (as diff's):\n"
    "  0  the two projects are the same (with --git: both sides could be read)\n"
    "  1  they differ\n"
    "  2  trouble: a file that cannot be read, is refused or cannot be written, or a\n"
    "     wrong command line\n";

// The last word may not be repeated, so StartCommand lets through exactly two file names.
constexpr CommandFrame kFrame{kCommand, kWords, kOptions, &WriteHelp, kDiffExitStatusHelp};

int Differences(const ProjectChanges& changes) {
    return changes.empty() ? kDiffSame : kDiffDiffer;
}

// One side of git's pair: an empty project for a missing side, else the file at exactly that path.
std::optional<Project> ReadGitSide(std::string_view file, CommandContext& context) {
    // Serves twice: as the whole project for a missing side, and as the base that an existing file
    // is read over. With a missing side, the other side is compared with a new project.
    Project empty = NewProject(context.clock.Today());
    if (file == kMissingSide) return empty;
    ProjectFileRead read = ReadProjectFileAt(std::string(file), file, empty);
    if (!read.project) TellRefusal(file, read, context);
    return std::move(read.project);
}

// Names a side by its path in the repository, since git may hand over a temporary copy under
// another name. The path "shows/A.DAT" gives "a/shows/A.DAT" on the old side; a missing side stays
// "/dev/null", without a prefix.
std::string GitSideName(std::string_view side, std::string_view file, std::string_view path) {
    if (file == kMissingSide) return std::string(kMissingSide);
    return std::string(side) + std::string(path);
}

int RunGitDriver(std::span<const std::string> git, CommandContext& context) {
    // The enumerators count from 0, so the last, kGitArguments, equals 7, the number of arguments
    // before it. The check makes the indexing below valid. The hex and mode arguments are counted
    // but not used.
    if (git.size() != kGitArguments) {
        return UsageError(context, kCommand,
                          "--git takes the seven arguments git gives a diff driver: PATH OLD-FILE OLD-HEX "
                          "OLD-MODE NEW-FILE NEW-HEX NEW-MODE");
    }
    // The old side is read first and a refusal ends the run, so when both are bad just the old one
    // is reported.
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
    // This must come before StartCommand, whose parser would refuse --git. Git's arguments are
    // taken by position and do not pass through the option parser.
    if (!argument_list.empty() && argument_list.front() == kGit) {
        return RunGitDriver(argument_list.subspan(1), context);
    }
    const CommandStart start = StartCommand(argument_list, kFrame, context);
    // The shared statuses are translated into diff's own, where 1 is kept for projects that
    // differ: help that was written gives 0, and a usage error or failed output gives 2.
    if (start.status) return *start.status == kExitDone ? kDiffSame : kDiffTrouble;
    const CommandArguments& arguments = start.arguments;
    // These refer to strings inside start, which lives to the end of the function, so the views in
    // project_files stay valid too.
    const std::string& old_file = arguments.words[0];
    const std::string& new_file = arguments.words[1];
    const std::optional<Project> old_project = ReadProjectArgument(old_file, context);
    if (!old_project) return kDiffTrouble;
    std::optional<Project> new_project = ReadProjectArgument(new_file, context);
    if (!new_project) return kDiffTrouble;
    // Just the new project takes the title, and it does so before the comparison and the text are
    // made.
    if (start.title) new_project->title = *start.title;

    const ProjectChanges changes = CompareProjects(*old_project, *new_project);
    const std::string text =
        arguments.Has(kCsvOption.name)
            ? ChangesCsv(*old_project, *new_project, changes)
            : WorkNotes(*old_project, *new_project, changes, SplitShowFileName(old_file).name,
                        SplitShowFileName(new_file).name, NotesLayout::kPrinted);
    // Both inputs are listed, so that --output can replace neither of them.
    const std::array<std::string_view, 2> project_files = {old_file, new_file};
    const int written = WriteOutput(text, arguments.Value(kOutputOption.name), project_files, context);
    // Failed output outranks the result: the status is 2 even when the projects differ, so a 1
    // means that the changes were written.
    if (written != kExitDone) return kDiffTrouble;
    return Differences(changes);
}

}  // namespace rigbook
