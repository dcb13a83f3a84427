// The shell commands' arguments: what each wrong command line says and the status it ends with, where the
// output goes, how a file name is found, the help; and the real binary run on a project file.
#include "commands/command_line.h"

#include <gtest/gtest.h>

#include "check/error_check.h"
#include "commands/command_run.h"
#include "commands/demo_show.h"
#include "export/csv.h"
#include "storage/project_file.h"

namespace rigbook::testing {
namespace {

// A directory holding the demonstration show and a file that ends before its last comment.
class ShellCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteText(session_.directory() / "DEMO.DAT", ProjectFileText(DemoShow()));
        const std::string demo = ProjectFileText(DemoShow());
        WriteText(session_.directory() / "SHORT.DAT", demo.substr(0, demo.size() / 2));
    }
    const std::filesystem::path& directory() const { return session_.directory(); }

private:
    ScriptedSession session_;
};

TEST_F(ShellCommandTest, AWrongCommandLineSaysWhatIsValidAndWritesNothing) {
    const struct {
        std::vector<std::string> arguments;
        int status;
        std::string message;
    } cases[] = {
        {{"print"}, 2, "rigbook print: needs FILE.DAT and REPORT (try 'rigbook print --help')\n"},
        {{"print", "DEMO.DAT", "errors", "extra"}, 2, "rigbook print: needs FILE.DAT and REPORT"},
        {{"print", "DEMO.DAT", "bogus"}, 2, "rigbook print: unknown report 'bogus' (reports: "},
        {{"print", "DEMO.DAT", "errors", "--colour"},
         2,
         "rigbook print: unknown option '--colour' (options: --wide, --range LOW-HIGH, "},
        {{"print", "DEMO.DAT", "errors", "--wide"},
         2,
         "rigbook print: report 'errors' does not take --wide (its options: --threefers, --title TEXT, "
         "--output PATH)\n"},
        {{"print", "DEMO.DAT", "errors", "--threefers=yes"},
         2,
         "rigbook print: option '--threefers' takes no value"},
        {{"print", "DEMO.DAT", "errors", "--title"}, 2, "rigbook print: option '--title' needs TEXT\n"},
        {{"print", "NONE.DAT", "errors"}, 1, "rigbook: FILE NOT FOUND: NONE.DAT\n"},
        {{"print", "SHORT.DAT", "errors"}, 1, "rigbook: FILE ENDS TOO EARLY\n"},
        {{"print", "DEMO.DAT", "bogus", "--wide"}, 2, "rigbook print: unknown report 'bogus'"},
        {{"print", "DEMO.DAT", "positions", "--range", "1-2"},
         2,
         "rigbook print: report 'positions' does not take --range (its options: --title TEXT, --output "
         "PATH)\n"},
        {{"print", "DEMO.DAT", "dimmer-order", "--range", "first-last"},
         2,
         "rigbook print: range 'first-last' is not LOW-HIGH, for example 1-20\n"},
        {{"print", "DEMO.DAT", "hanging", "--positions", "2,7"},
         2,
         "rigbook print: position 7 is not in use (positions in use: 0, 1, 2, 3, 4, 20, 21)\n"},
        {{"print", "DEMO.DAT", "hanging", "--positions", "2;7"},
         2,
         "rigbook print: positions '2;7' are not a list of numbers, for example 1,3,20\n"},
        {{"print", "DEMO.DAT", "hanging", "--from", "left"},
         2,
         "rigbook print: unknown direction 'left' (directions: stage-right, stage-left)\n"},
        {{"export", "DEMO.DAT"}, 2, "rigbook export: needs FILE.DAT and TABLE"},
        {{"export", "DEMO.DAT", "plot"},
         2,
         "rigbook export: unknown table 'plot' (tables: units, positions, circuits, dimmers, instruments)\n"},
        {{"export", "DEMO.DAT", "units", "--wide"},
         2,
         "rigbook export: unknown option '--wide' (options: --output PATH)\n"},
        {{"export", "SHORT.DAT", "units"}, 1, "rigbook: FILE ENDS TOO EARLY\n"},
        {{"export", "DEMO.DAT", "units", "--output", "no/such/room/units.csv"},
         1,
         "rigbook: cannot write no/such/room/units.csv: No such file or directory\n"},
    };
    for (const auto& c : cases) {
        const std::string name = ::testing::PrintToString(c.arguments);
        CommandRun run = RunCommand(c.arguments);
        EXPECT_EQ(run.status, c.status) << name;
        EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << name << ": " << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << name << ": one line";
        EXPECT_EQ(run.out, "") << name;
    }
}

TEST_F(ShellCommandTest, WordsThatNameNoCommandAreLeftToTheScreens) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, {"DEMO.DAT"}, {"--printer", "lp"}, {"prints", "DEMO.DAT"}}) {
        EXPECT_FALSE(RunCommand(arguments).status) << ::testing::PrintToString(arguments);
    }
}

TEST_F(ShellCommandTest, TheFileIsFoundAsTheSaveScreenFindsIt) {
    const CommandRun named = RunCommand({"export", "DEMO.DAT", "circuits"});
    ASSERT_EQ(named.status, 0) << named.err;
    EXPECT_EQ(named.out, CircuitsCsv(DemoShow()));
    for (const char* other_name : {"DEMO", "demo.dat", "Demo"}) {
        const CommandRun run = RunCommand({"export", other_name, "circuits"});
        EXPECT_EQ(run.status, 0) << other_name << run.err;
        EXPECT_EQ(run.out, named.out) << other_name;
    }
}

TEST_F(ShellCommandTest, OutputGoesToTheFileNamedInsteadOfStandardOutput) {
    const CommandRun to_stdout = RunCommand({"print", "DEMO.DAT", "errors"});
    const CommandRun to_file = RunCommand({"print", "DEMO.DAT", "errors", "--output", "ERRORS.TXT"});
    EXPECT_EQ(to_file.status, 0) << to_file.err;
    EXPECT_EQ(to_file.out, "");
    EXPECT_EQ(ReadText(directory() / "ERRORS.TXT"), to_stdout.out);
    const CommandRun csv = RunCommand({"export", "--output=UNITS.CSV", "DEMO.DAT", "units"});
    EXPECT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(ReadText(directory() / "UNITS.CSV"), UnitsCsv(DemoShow()));
}

TEST_F(ShellCommandTest, HelpListsTheReportsTablesAndOptions) {
    const CommandRun print = RunCommand({"print", "--help"});
    EXPECT_EQ(print.status, 0);
    EXPECT_EQ(print.err, "");
    for (const char* text : {"usage: rigbook print FILE.DAT REPORT [options]", "\n  errors ", "--wide",
                             "--range LOW-HIGH", "--from stage-right|stage-left", "--positions LIST",
                             "--threefers", "--title TEXT", "--output PATH"}) {
        EXPECT_NE(print.out.find(text), std::string::npos) << text;
    }
    const CommandRun export_help = RunCommand({"export", "DEMO.DAT", "-h"});
    EXPECT_EQ(export_help.status, 0);
    for (const char* text : {"usage: rigbook export FILE.DAT TABLE", "\n  units ", "\n  positions ",
                             "\n  circuits ", "\n  dimmers ", "\n  instruments "}) {
        EXPECT_NE(export_help.out.find(text), std::string::npos) << text;
    }
}

TEST_F(ShellCommandTest, TheRealBinaryPrintsExportsAndRefusesABadShowBeforeTheTerminal) {
    const struct {
        std::string arguments;
        int status;
        std::string out;  // whole
        std::string err;  // its start
    } cases[] = {
        {"print DEMO.DAT errors", 0, RunCommand({"print", "DEMO.DAT", "errors"}).out, ""},
        {"export DEMO.DAT dimmers", 0, DimmersCsv(DemoShow()), ""},
        {"print DEMO.DAT bogus", 2, "", "rigbook print: unknown report 'bogus'"},
        {"SHORT.DAT", 1, "", "rigbook: FILE ENDS TOO EARLY\n"},
        {"NONE.DAT --printer lp", 1, "", "rigbook: FILE NOT FOUND: NONE.DAT\n"},
        {"DEMO.DAT", 2, "", "rigbook: needs an interactive terminal\n"},
        {"A.DAT B.DAT", 2, "", "rigbook: unknown command 'A.DAT' (commands: print, export"},
    };
    for (const auto& c : cases) {
        CommandRun run = RunBinary(directory(), c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments << ": " << run.err;
        EXPECT_EQ(run.out, c.out) << c.arguments;
        EXPECT_EQ(run.err.rfind(c.err, 0), 0u) << c.arguments << ": " << run.err;
    }
    const CommandRun help = RunBinary(directory(), "-h");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: rigbook [--printer COMMAND] [SHOW.DAT]\n"
                             "       rigbook print FILE.DAT REPORT [options]\n"
                             "       rigbook export FILE.DAT TABLE [--output PATH]\n",
                             0),
              0u)
        << help.out;
}

}  // namespace
}  // namespace rigbook::testing
