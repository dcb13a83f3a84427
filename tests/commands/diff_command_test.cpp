// rigbook diff: the work notes and the CSV of two nights of a show, the statuses as diff(1) gives them, the
// ways the command line and the files can be wrong; then git's external diff driver, given its seven
// arguments and through a real repository.
#include "commands/diff_command.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "commands/command_run.h"
#include "e2e/tmux_terminal.h"
#include "storage/project_file.h"
#include "support/disk_fixtures.h"
#include "support/show_versions.h"

namespace rigbook::testing {
namespace {

namespace fs = std::filesystem;

// The notes of the hand-written file as plain lines: LF, no form feed.
std::string PlainNotes() {
    // Carriage returns go first, so that the closing form feed line is exactly the two characters
    // cut off at the end.
    std::string plain;
    for (char c : TestDataText("work_notes.txt")) {
        if (c != '\r') plain += c;
    }
    return plain.substr(0, plain.size() - std::string("\f\n").size());
}

// The notes after their first line (the title, and the date, which a real run takes from the clock).
std::string AfterFirstLine(const std::string& text) {
    // Without a newline, find gives npos, and npos + 1 wraps to 0, so the whole text comes back.
    return text.substr(text.find('\n') + 1);
}

// Gives each test a directory of its own holding the same show on two nights, TUESDAY.DAT and
// WEDNESDAY.DAT. Both are written anew for every test, so a test may add files beside them without
// affecting another.
class DiffCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number and the test's name keep test processes running at the same time out
        // of each other's files.
        directory_ =
            fs::temp_directory_path() / ("rigbook-diff-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that ended before TearDown may have left under the same name.
        fs::remove_all(directory_);
        fs::create_directories(directory_);
        WriteText(directory_ / "TUESDAY.DAT", ProjectFileText(TuesdayShow()));
        WriteText(directory_ / "WEDNESDAY.DAT", ProjectFileText(WednesdayShow()));
    }
    void TearDown() override { fs::remove_all(directory_); }

    // Only joins the name to the directory. The file need not exist, which the tests use for a
    // missing file and for a name without its extension.
    std::string File(const char* name) const { return (directory_ / name).string(); }

    fs::path directory_;
};

// Checks the two statuses that are not trouble, 1 for two different nights and 0 for equal
// projects, where equal means the values read and not the bytes of the files.
TEST_F(DiffCommandTest, TheWorkNotesAndTheStatusesOfDiff) {
    // The same project written with decimals that read back to the same whole numbers.
    std::string decimals = ProjectFileText(TuesdayShow());
    // The line ends on both sides make 33 match only as a whole line. If the text were not found,
    // replace would throw, so the test cannot pass on an unchanged file.
    decimals.replace(decimals.find("\r\n33\r\n"), 6, "\r\n33.0\r\n");
    // 2399.6 equals 2400 only when it is rounded; cutting off the decimals would give 2399 and a
    // difference.
    decimals.replace(decimals.find(",2400\r\n"), 7, ",2399.6\r\n");
    WriteText(directory_ / "DECIMALS.DAT", decimals);
    const std::string kNoChanges = "NO CHANGES\r\n\f\r\n";

    CommandRun run = RunCommand({"diff", File("TUESDAY.DAT"), File("WEDNESDAY.DAT")});
    EXPECT_EQ(run.status, kDiffDiffer);
    // Compared byte for byte, line ends and form feed included. The date in the first line can
    // match because RunCommand uses a fixed clock.
    EXPECT_EQ(run.out, TestDataText("work_notes.txt"));
    EXPECT_EQ(run.err, "");

    run = RunCommand({"diff", File("TUESDAY.DAT"), File("TUESDAY.DAT")});
    EXPECT_EQ(run.status, kDiffSame);
    // The rule under the heading must come directly before NO CHANGES, so no section may be
    // printed between them.
    EXPECT_TRUE(run.out.ends_with("===\r\n" + kNoChanges)) << run.out;

    // DECIMALS is named without .DAT, so this also checks that the extension is added.
    run = RunCommand({"diff", File("TUESDAY.DAT"), File("DECIMALS")});
    EXPECT_EQ(run.status, kDiffSame) << run.err;
    EXPECT_TRUE(run.out.ends_with(kNoChanges)) << run.out;
}

// Asking for help is a success, so the text goes to standard output and the status is 0. The usage
// line and the status table are compared in full, while the git instructions are only searched for
// their config command.
TEST_F(DiffCommandTest, TheHelpStatesTheStatusesOfDiff) {
    const CommandRun help = RunCommand({"diff", "--help"});
    EXPECT_EQ(help.status, kDiffSame);
    EXPECT_EQ(help.err, "");
    EXPECT_TRUE(
        help.out.starts_with("usage: rigbook diff OLD.DAT NEW.DAT [--csv] [--title TEXT] [--output PATH]\n"))
        << help.out;
    EXPECT_NE(help.out.find("git config diff.rigbook.command 'rigbook diff --git'"), std::string::npos);
    EXPECT_TRUE(
        help.out.ends_with("\nExit status (as diff's):\n"
                           "  0  the two projects are the same (with --git: both sides could be read)\n"
                           "  1  they differ\n"
                           "  2  trouble: a file that cannot be read, is refused or cannot be written, or a\n"
                           "     wrong command line\n"))
        << help.out;
}

// The option stands before the files in the first run and after them in the second, and both
// orders must work.
TEST_F(DiffCommandTest, TheCsvTheTitleAndTheOutputFile) {
    CommandRun run = RunCommand({"diff", "--csv", File("TUESDAY.DAT"), File("WEDNESDAY.DAT")});
    EXPECT_EQ(run.status, kDiffDiffer);
    EXPECT_EQ(run.out, TestDataText("export/changes.csv"));

    const fs::path notes = directory_ / "NOTES.TXT";
    run = RunCommand({"diff", File("TUESDAY.DAT"), File("WEDNESDAY.DAT"), "--title", "HAMLET", "--output",
                      notes.string()});
    // Writing to a file leaves the status at 1, since it reports the comparison and not the
    // writing.
    EXPECT_EQ(run.status, kDiffDiffer) << run.err;
    EXPECT_EQ(run.out, "");
    std::string expected = TestDataText("work_notes.txt");
    expected.replace(expected.find("A NO NAME PROJECT"), 17, "PROJECT TITLE = HAMLET");
    EXPECT_EQ(ReadText(notes), expected);
}

// Each row must give status 2, its exact message on standard error and nothing on standard output,
// so that no half-written notes come before a refusal.
TEST_F(DiffCommandTest, TroubleIsStatusTwoWithItsReason) {
    // A file that exists but is refused for its first line, unlike NONE, which is not found at
    // all.
    WriteText(directory_ / "BAD.DAT", "601,0,0\r\n");
    const std::string tuesday = File("TUESDAY.DAT");
    struct Case {
        std::vector<std::string> arguments;
        std::string err;
    };
    // The --output row reaches TUESDAY.DAT through an extra "." in the path, so comparing the path
    // texts would miss that it is an input. The row with the directory "nowhere" compares a file
    // with itself, so a failed write outranks the status for no changes. The first --git row gives
    // four arguments instead of seven. The last shows that a refused file is still status 2 under
    // --git, where differences are not reported in the status.
    const Case cases[] = {
        {{"diff", File("NONE"), tuesday}, "rigbook: FILE NOT FOUND: " + File("NONE") + ".DAT\n"},
        // The reason names the side that was refused.
        {{"diff", tuesday, File("BAD.DAT")}, "rigbook: " + File("BAD.DAT") + ": COUNTS OUT OF RANGE\n"},
        {{"diff", tuesday}, "rigbook diff: needs OLD.DAT and NEW.DAT (try 'rigbook diff --help')\n"},
        {{"diff", tuesday, tuesday, tuesday},
         "rigbook diff: needs OLD.DAT and NEW.DAT (try 'rigbook diff --help')\n"},
        {{"diff", tuesday, tuesday, "--wide"},
         "rigbook diff: unknown option '--wide' (options: --csv, --title TEXT, --output PATH)\n"},
        {{"diff", tuesday, File("WEDNESDAY.DAT"), "--output", (directory_ / "." / "TUESDAY.DAT").string()},
         "rigbook: will not write over the project file " + (directory_ / "." / "TUESDAY.DAT").string() +
             "\n"},
        {{"diff", tuesday, tuesday, "--output", (directory_ / "nowhere" / "NOTES.TXT").string()},
         "rigbook: cannot write " + (directory_ / "nowhere" / "NOTES.TXT").string() +
             ": No such file or directory\n"},
        {{"diff", "--git", "SHOW.DAT", tuesday, "1234567", "100644"},
         "rigbook diff: --git takes the seven arguments git gives a diff driver: PATH OLD-FILE OLD-HEX "
         "OLD-MODE "
         "NEW-FILE NEW-HEX NEW-MODE\n"},
        {{"diff", "--git", "SHOW.DAT", tuesday, "1234567", "100644", File("BAD.DAT"), "89abcde", "100644"},
         "rigbook: " + File("BAD.DAT") + ": COUNTS OUT OF RANGE\n"},
    };
    for (const Case& c : cases) {
        // The argument list names the row in a failure message.
        const std::string name = ::testing::PrintToString(c.arguments);
        const CommandRun run = RunCommand(c.arguments);
        EXPECT_EQ(run.status, kDiffTrouble) << name;
        EXPECT_EQ(run.err, c.err) << name;
        EXPECT_EQ(run.out, "") << name;
    }
    // After all the rows, the input that --output was aimed at must still hold its first contents.
    EXPECT_EQ(ReadText(directory_ / "TUESDAY.DAT"), ProjectFileText(TuesdayShow()));
}

// Git takes a nonzero status from an external diff driver as a failure and stops, so differing
// files must give 0 here, where the plain command gives 1.
TEST_F(DiffCommandTest, TheGitDriverWritesPlainNotesAndExitsZero) {
    CommandRun run = RunCommand({"diff", "--git", "SHOW.DAT", File("TUESDAY.DAT"), "1234567", "100644",
                                 File("WEDNESDAY.DAT"), "89abcde", "100644"});
    EXPECT_EQ(run.status, kDiffSame) << run.err;
    // The heading is made from the path git gives, with a/ and b/ before it, and not from the
    // names of the files compared. The date is the fixed clock's.
    EXPECT_EQ(run.out, "                   CHANGES FROM a/SHOW.DAT TO b/SHOW.DAT   12-22-2026\n" +
                           AfterFirstLine(PlainNotes()));

    // A show added to the repository or deleted from it: the other side is /dev/null.
    run = RunCommand(
        {"diff", "--git", "SHOW.DAT", "/dev/null", ".", ".", File("TUESDAY.DAT"), "1234567", "100644"});
    EXPECT_EQ(run.status, kDiffSame) << run.err;
    EXPECT_TRUE(run.out.starts_with("                   CHANGES FROM /dev/null TO b/SHOW.DAT")) << run.out;
    // Against /dev/null each value is new, so the old side of the arrow is blank.
    EXPECT_NE(run.out.find("\nPOSITION  1  NAME   -> 1ST ELECTRIC \n"), std::string::npos) << run.out;
    EXPECT_TRUE(run.out.ends_with("\nUNITS ADDED 5  REMOVED 0  MOVED 0  CHANGED 0 \n")) << run.out;
    run = RunCommand(
        {"diff", "--git", "SHOW.DAT", File("TUESDAY.DAT"), "1234567", "100644", "/dev/null", ".", "."});
    EXPECT_EQ(run.status, kDiffSame) << run.err;
    // The same show with the sides exchanged: the five units counted as added now count as
    // removed.
    EXPECT_TRUE(run.out.ends_with("\nUNITS ADDED 0  REMOVED 5  MOVED 0  CHANGED 0 \n")) << run.out;
}

// Runs a shell command in the directory; what it wrote to standard output.
std::string Shell(const fs::path& directory, const std::string& command) {
    // The && keeps the command from running in the wrong directory when cd fails.
    const CommandRun run = RunShell("cd " + ShellQuote(directory.string()) + " && " + command);
    EXPECT_EQ(run.status, 0) << command;
    return run.out;
}

// Runs the real binary through git, so it covers what the calls in this process cannot: the
// quoting of the configured command, the attribute that selects the driver, and the arguments as
// git passes them.
TEST_F(DiffCommandTest, GitDiffAndGitLogPrintTheWorkNotes) {
    if (std::system("command -v git >/dev/null 2>&1") != 0) GTEST_SKIP() << "git is not installed";
    const fs::path repository = directory_ / "show";
    fs::create_directories(repository);
    // A repository that no configuration of the machine or the user reaches.
    const std::string git = "HOME=" + ShellQuote(directory_.string()) +
                            " GIT_CONFIG_NOSYSTEM=1 GIT_CONFIG_GLOBAL=/dev/null git -c user.name=LD -c "
                            "user.email=ld@example.com ";
    // The path is quoted twice because two shells read it: the outer quotes carry the whole value
    // through this command line into the configuration, and the inner ones remain there for the
    // shell git starts the driver with.
    Shell(repository, git + "init -q . && " + git + "config diff.rigbook.command " +
                          ShellQuote(ShellQuote(RIGBOOK_BINARY) + " diff --git") +
                          " && echo '*.DAT diff=rigbook' > .gitattributes");
    fs::copy_file(directory_ / "TUESDAY.DAT", repository / "SHOW.DAT");
    Shell(repository, git + "add . && " + git + "commit -q -m tuesday");
    // Without overwrite_existing the copy would throw, as SHOW.DAT is already there. The change
    // stays uncommitted, so git diff has Tuesday and Wednesday to compare.
    fs::copy_file(directory_ / "WEDNESDAY.DAT", repository / "SHOW.DAT",
                  fs::copy_options::overwrite_existing);

    const std::string diff = Shell(repository, git + "diff");
    EXPECT_TRUE(diff.starts_with("                   CHANGES FROM a/SHOW.DAT TO b/SHOW.DAT   ")) << diff;
    // The binary takes its date from the machine's clock, so the first line is checked only up to
    // the date and the rest in full.
    EXPECT_EQ(AfterFirstLine(diff), AfterFirstLine(PlainNotes()));

    Shell(repository, git + "commit -q -a -m wednesday");
    // git log ignores external diff drivers unless --ext-diff is given. The format leaves only the
    // subject line above each diff.
    const std::string log = Shell(repository, git + "log -p --ext-diff --format=%s");
    // The newest commit comes first, so the log opens with Wednesday's subject and notes.
    EXPECT_TRUE(log.starts_with("wednesday\n\n                   CHANGES FROM a/SHOW.DAT TO b/SHOW.DAT   "))
        << log;
    EXPECT_NE(log.find(AfterFirstLine(PlainNotes())), std::string::npos) << log;
    // Tuesday's commit is the first one, so its SHOW.DAT is compared with /dev/null.
    EXPECT_NE(log.find("CHANGES FROM /dev/null TO b/SHOW.DAT"), std::string::npos) << log;
}

}  // namespace
}  // namespace rigbook::testing
