// Where a command's --output may write: never over the project file under any spelling the file lookup
// would match, into /dev/stdout as the shell redirected it, and with the system's reason when it cannot.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "commands/command_run.h"
#include "commands/demo_show.h"
#include "storage/project_file.h"
#include "support/disk_fixtures.h"
#include "support/scripted_session.h"

namespace rigbook::testing {
namespace {

namespace fs = std::filesystem;

TEST(OutputTargetTest, NoNameThatTheLookupMatchesToTheProjectIsWritten) {
    ScriptedSession session;
    WriteText("show.dat", ProjectFileText(DemoShow()));
    // The spellings differ in case, leave out the extension or add "./"; each one still leads to
    // show.dat.
    for (const char* output : {"show.dat", "SHOW.DAT", "Show.Dat", "SHOW", "show", "./SHOW.DAT"}) {
        CommandRun run = RunCommand({"print", "show.dat", "schedule", "--output", output});
        EXPECT_EQ(run.status, 1) << output;
        EXPECT_EQ(run.err.rfind("rigbook: will not write over the project file ", 0), 0u)
            << output << run.err;
        EXPECT_TRUE(fs::exists("show.dat")) << output;
        // Where file names are case-sensitive, writing to SHOW.DAT would leave show.dat intact and
        // add a second file. Counting the directory's entries catches that, and a leftover
        // temporary file too.
        EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1) << output;
    }
    // Another name in the same directory is fine.
    EXPECT_EQ(RunCommand({"print", "show.dat", "schedule", "--output", "SHOW.TXT"}).status, 0);
}

TEST(OutputTargetTest, StandardOutputRedirectedToALogIsAddedToNotReplaced) {
    ScriptedSession session;
    WriteText("DEMO.DAT", ProjectFileText(DemoShow()));
    WriteText("log.txt", "EARLIER LINES\n");
    // The real program is run through a shell here, because the redirection below has to be made
    // by the shell.
    const std::string positions = RunBinary(session.directory(), "print DEMO.DAT positions").out;
    // An empty listing would let the comparisons below pass without proving anything.
    ASSERT_NE(positions, "");
    // Opening /dev/stdout as an ordinary output file could cut the log short, so the earlier line
    // must survive in front of the listing.
    CommandRun run =
        RunBinary(session.directory(), "print DEMO.DAT positions --output /dev/stdout >> log.txt");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadText("log.txt"), "EARLIER LINES\n" + positions);
    EXPECT_EQ(RunBinary(session.directory(), "print DEMO.DAT positions --output -").out, positions);
}

TEST(OutputTargetTest, AFileTheShellCannotWriteOrReadSaysWhy) {
    ScriptedSession session;
    WriteText("DEMO.DAT", ProjectFileText(DemoShow()));
    WriteText("LOCKED.TXT", "KEEP");
    // The mode binds an ordinary user; root could write the file all the same, so this test needs
    // to run without such rights.
    fs::permissions("LOCKED.TXT", fs::perms::owner_read);
    CommandRun locked = RunCommand({"print", "DEMO.DAT", "positions", "--output", "LOCKED.TXT"});
    EXPECT_EQ(locked.status, 1);
    EXPECT_EQ(locked.err, "rigbook: cannot write LOCKED.TXT: Permission denied\n");
    // The refusal must come before the file is emptied.
    EXPECT_EQ(ReadText("LOCKED.TXT"), "KEEP");

    Project long_name = DemoShow();
    std::string text = ProjectFileText(long_name);
    // The quotes are part of the search, so the whole name field is replaced and not a piece of a
    // longer text.
    const std::string first = "\"" + long_name.positions[1].name + "\"";
    // Eighteen characters are one more than the limit of 17. The name is put into the finished
    // text, so it is the reading of the file that has to refuse it.
    text.replace(text.find(first), first.size(), "\"" + std::string(18, 'P') + "\"");
    WriteText("LONG.DAT", text);
    CommandRun refused = RunCommand({"print", "LONG.DAT", "positions"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err,
              "rigbook: LONG.DAT: TEXT TOO LONG IN RECORD 2: POSITION NAME TAKES AT MOST 17 CHARACTERS\n");

    fs::create_directory("FOLDER.DAT");
    EXPECT_EQ(RunCommand({"print", "FOLDER.DAT", "positions"}).err,
              "rigbook: CANNOT READ FILE FOLDER.DAT: IS A DIRECTORY\n");
}

TEST(OutputTargetTest, HelpAndVersionThatCannotBeWrittenAreNoSuccess) {
    ScriptedSession session;
    for (const char* arguments : {"--help", "-V", "print --help", "export --help"}) {
        // Each write to /dev/full fails as if the disk were full. With buffered output that may
        // show only at the flush, so the status has to be settled after it.
        CommandRun run = RunBinary(session.directory(), std::string(arguments) + " >/dev/full");
        EXPECT_EQ(run.status, 1) << arguments;
        EXPECT_EQ(run.err, "rigbook: cannot write to standard output\n") << arguments;
    }
}

}  // namespace
}  // namespace rigbook::testing
