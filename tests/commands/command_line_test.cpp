// The command lines of rigbook and its shell commands: the conventions they share, what each wrong command
// line says and the status it ends with, where the output goes, how a file name is found, the help; and the
// real binary run on a project file.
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
    // gtest builds a new fixture object for each test, so both files are in place, freshly
    // written, whatever an earlier test did.
    void SetUp() override {
        WriteText(session_.directory() / "DEMO.DAT", ProjectFileText(DemoShow()));
        const std::string demo = ProjectFileText(DemoShow());
        // Half the text cuts the show off in the middle, which is told as FILE ENDS TOO EARLY. The
        // commands that read the show must pass that on with status 1.
        WriteText(session_.directory() / "SHORT.DAT", demo.substr(0, demo.size() / 2));
    }
    const std::filesystem::path& directory() const { return session_.directory(); }

private:
    // Holds the directory the tests work in. The tests name their files without a path, so the
    // session must live as long as the commands run.
    ScriptedSession session_;
};

TEST_F(ShellCommandTest, AWrongCommandLineSaysWhatIsValidAndWritesNothing) {
    // Status 2 is for a command line that is wrong in itself or does not fit the show's contents,
    // status 1 for a file that cannot be found, read or written, or that must not be written over.
    // The order of the checks shows too: 'bogus' with --wide is told as an unknown report, not as
    // a wrong option. ./DEMO.DAT is still known as the project file although it is spelled another
    // way. Range 900-1000 is well formed and fails because the show has 24 units.
    const struct {
        std::vector<std::string> arguments;
        int status;
        // The start of the message. Where a case stops short of the line end the rest is left
        // open, as for the long lists of reports and options.
        std::string message;
    } cases[] = {
        {{"print"}, 2, "rigbook print: needs FILE.DAT and REPORT (try 'rigbook print --help')\n"},
        {{"print", "DEMO.DAT", "errors", "extra"}, 2, "rigbook print: unknown report 'extra' (reports: "},
        {{"print", "DEMO.DAT", "bogus"}, 2, "rigbook print: unknown report 'bogus' (reports: "},
        {{"print", "DEMO.DAT", "errors", "--colour"},
         2,
         "rigbook print: unknown option '--colour' (options: --wide, --range LOW-HIGH, "},
        {{"print", "DEMO.DAT", "errors", "--wide"},
         2,
         "rigbook print: report 'errors' does not take --wide (its options: --threefers, --title TEXT, "
         "--pdf, --paper letter|a4, --output PATH)\n"},
        {{"print", "DEMO.DAT", "errors", "--threefers=yes"},
         2,
         "rigbook print: option '--threefers' takes no value"},
        {{"print", "DEMO.DAT", "errors", "--title"}, 2, "rigbook print: option '--title' needs TEXT\n"},
        {{"print", "NONE.DAT", "errors"}, 1, "rigbook: FILE NOT FOUND: NONE.DAT\n"},
        {{"print", "SHORT.DAT", "errors"}, 1, "rigbook: SHORT.DAT: FILE ENDS TOO EARLY\n"},
        {{"print", "DEMO.DAT", "bogus", "--wide"}, 2, "rigbook print: unknown report 'bogus'"},
        {{"print", "DEMO.DAT", "positions", "--range", "1-2"},
         2,
         "rigbook print: report 'positions' does not take --range (its options: --title TEXT, --pdf, "
         "--paper letter|a4, --output PATH)\n"},
        {{"print", "DEMO.DAT", "positions", "comments", "--wide"},
         2,
         "rigbook print: none of the reports positions, comments takes --wide\n"},
        {{"print", "DEMO.DAT", "all", "--paper", "a4"}, 2, "rigbook print: --paper goes with --pdf\n"},
        {{"print", "DEMO.DAT", "all", "--pdf", "--paper", "a3"},
         2,
         "rigbook print: unknown paper 'a3' (papers: letter, a4)\n"},
        {{"print", "DEMO.DAT", "all", "--pdf", "--output", "no/such/room/show.pdf"},
         1,
         "rigbook: cannot write no/such/room/show.pdf: "},
        {{"print", "DEMO.DAT", "all", "--pdf", "--output", "./DEMO.DAT"},
         1,
         "rigbook: will not write over the project file ./DEMO.DAT\n"},
        {{"labels"}, 2, "rigbook labels: needs one FILE.DAT (try 'rigbook labels --help')\n"},
        {{"labels", "DEMO.DAT", "--sheet", "a4-21"},
         2,
         "rigbook labels: unknown sheet 'a4-21' (sheets: letter-30, a4-24)\n"},
        {{"labels", "DEMO.DAT", "--range", "9-3"}, 2, "rigbook labels: --range 9-3: "},
        {{"labels", "DEMO.DAT", "--range", "900-1000", "--output", "L.PDF"},
         2,
         "rigbook labels: --range 900-1000: the first number is above the units of the project, 1 to 24\n"},
        {{"labels", "DEMO.DAT", "--range", "all"},
         2,
         "rigbook labels: range 'all' is not LOW-HIGH, for example 1-20\n"},
        {{"labels", "DEMO.DAT", "--wide"}, 2, "rigbook labels: unknown option '--wide' (options: --range "},
        {{"labels", "SHORT.DAT"}, 1, "rigbook: SHORT.DAT: FILE ENDS TOO EARLY\n"},
        {{"labels", "DEMO.DAT", "--output", "DEMO.DAT"},
         1,
         "rigbook: will not write over the project file DEMO.DAT\n"},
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
         "rigbook export: unknown table 'plot' (tables: units, positions, circuits, dimmers, instruments, "
         "focus-areas, comments)\n"},
        {{"export", "DEMO.DAT", "units", "--wide"},
         2,
         "rigbook export: unknown option '--wide' (options: --output PATH)\n"},
        {{"export", "SHORT.DAT", "units"}, 1, "rigbook: SHORT.DAT: FILE ENDS TOO EARLY\n"},
        {{"export", "DEMO.DAT", "units", "--output", "no/such/room/units.csv"},
         1,
         "rigbook: cannot write no/such/room/units.csv: No such file or directory\n"},
        {{"import", "DEMO.DAT", "units"},
         2,
         "rigbook import: needs FILE.DAT, TABLE and CSV-FILE (try 'rigbook import --help')\n"},
        {{"import", "DEMO.DAT", "plot", "UNITS.CSV"},
         2,
         "rigbook import: unknown table 'plot' (tables: units, "},
        {{"import", "DEMO.DAT", "units", "UNITS.CSV", "--delimiter", "|"},
         2,
         "rigbook import: unknown delimiter '|' (delimiters: , ; tab)\n"},
        {{"import", "DEMO.DAT", "units", "NONE.CSV"},
         1,
         "rigbook: cannot read NONE.CSV: No such file or directory\n"},
        {{"import", "SHORT.DAT", "units", "-"}, 1, "rigbook: SHORT.DAT: FILE ENDS TOO EARLY\n"},
    };
    for (const auto& c : cases) {
        const std::string name = ::testing::PrintToString(c.arguments);
        CommandRun run = RunCommand(c.arguments);
        EXPECT_EQ(run.status, c.status) << name;
        // rfind from position 0 looks at the start alone, so this asks whether the text begins
        // with the message.
        EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << name << ": " << run.err;
        // The first line end must be the last character, which holds the message to one line. An
        // empty text would give npos on both sides and pass here, but it has already failed the
        // check above.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << name << ": one line";
        // Messages go to standard error alone, so a program reading the output gets none of them.
        EXPECT_EQ(run.out, "") << name;
    }
}

// The conventions every command and rigbook itself share, as a table of command lines: options before,
// between or after the words, "--name=value", "--" ending the options, the short letters, "-" for standard
// output, and the statuses. `status` none: the screens would start.
TEST_F(ShellCommandTest, EveryCommandLineTakesItsOptionsAsUnixToolsDo) {
    // The plain command line gives the job the variants are measured by: they must produce the
    // same bytes, wherever their options stand.
    const std::string print_errors = RunCommand({"print", "DEMO.DAT", "errors"}).out;
    const std::string units_csv = UnitsCsv(DemoShow());
    // Some rows need a second look. After --, '--printer' is a file name, and since it has no
    // extension .DAT is added, hence --printer.DAT. The schedule row gives its range twice, in
    // both spellings and on both sides of the words, and is accepted. -V is known to rigbook
    // itself but not to print. ' SKIP,A' is refused as a title although a blank comes before the
    // navigation word and more text after the comma.
    const struct {
        std::vector<std::string> arguments;
        // None is a state of its own and not 0: the command line was accepted and nothing has
        // ended yet.
        std::optional<int> status;
        std::string err;  // the first line of standard error, without its line end
        std::string out;  // whole, when it is the printed job or the table
    } cases[] = {
        // rigbook itself
        {{}, std::nullopt, "", ""},
        {{"DEMO.DAT"}, std::nullopt, "", ""},
        {{"--printer=lp", "DEMO.DAT"}, std::nullopt, "", ""},
        {{"DEMO.DAT", "--printer", "lp"}, std::nullopt, "", ""},
        {{"--pr", "lp", "--", "DEMO.DAT"}, std::nullopt, "", ""},
        {{"--", "--printer"}, 1, "rigbook: FILE NOT FOUND: --printer.DAT", ""},
        {{"NONE.DAT", "--printer=lp"}, 1, "rigbook: FILE NOT FOUND: NONE.DAT", ""},
        {{"SHORT.DAT"}, 1, "rigbook: SHORT.DAT: FILE ENDS TOO EARLY", ""},
        {{"-V"}, 0, "", "rigbook " RIGBOOK_VERSION "\n"},
        {{"--version"}, 0, "", "rigbook " RIGBOOK_VERSION "\n"},
        {{"--colour"},
         2,
         "rigbook: unknown option '--colour' (options: --printer COMMAND, --pdf, --paper letter|a4, "
         "--version)",
         ""},
        {{"-x"},
         2,
         "rigbook: unknown option '-x' (options: --printer COMMAND, --pdf, --paper letter|a4, --version)",
         ""},
        {{"--pdf", "--paper", "a4", "DEMO.DAT"}, std::nullopt, "", ""},
        {{"--paper", "a4", "DEMO.DAT"}, 2, "rigbook: --paper goes with --pdf", ""},
        {{"--pdf", "--paper", "legal"}, 2, "rigbook: unknown paper 'legal' (papers: letter, a4)", ""},
        {{"--printer"}, 2, "rigbook: option '--printer' needs COMMAND", ""},
        {{"--version=2"}, 2, "rigbook: option '--version' takes no value", ""},
        {{"prints", "DEMO.DAT"},
         2,
         "rigbook: unknown command 'prints' (commands: print, export, import, plot, diff, labels; or one "
         "SHOW.DAT to "
         "open)",
         ""},
        // the commands: the options anywhere among the words
        {{"print", "--range=1-40", "DEMO.DAT", "schedule", "--range", "1-24"}, 0, "", ""},
        {{"print", "DEMO.DAT", "--threefers", "errors"}, 0, "", ""},
        {{"print", "-o", "-", "DEMO.DAT", "errors"}, 0, "", print_errors},
        {{"print", "DEMO.DAT", "errors", "--output=-"}, 0, "", print_errors},
        {{"export", "-o-", "DEMO.DAT", "units"}, 0, "", units_csv},
        {{"export", "DEMO.DAT", "--out", "-", "units"}, 0, "", units_csv},
        {{"print", "DEMO.DAT", "errors", "--", "--wide"},
         2,
         "rigbook print: unknown report '--wide' (reports: positions, circuits, inventory, focus-areas, "
         "comments, schedule, hanging, patch-by-circuits, patch-by-units, color-cuts, cables, no-circuit, "
         "no-dimmer, dimmer-order, errors, or all)",
         ""},
        {{"export", "--", "-o", "units"}, 1, "rigbook: FILE NOT FOUND: -o.DAT", ""},
        {{"print", "DEMO.DAT", "errors", "--t", "X"},
         2,
         "rigbook print: option '--t' is ambiguous (--threefers, --title)",
         ""},
        {{"print", "DEMO.DAT", "errors", "-V"},
         2,
         "rigbook print: unknown option '-V' (options: --wide, --range LOW-HIGH, --from "
         "stage-right|stage-left, --positions LIST, --threefers, --title TEXT, --pdf, --paper letter|a4, "
         "--output PATH)",
         ""},
        {{"export", "DEMO.DAT", "units", "-o"}, 2, "rigbook export: option '-o' needs PATH", ""},
        {{"plot", "--output"}, 2, "rigbook plot: option '--output' needs PATH", ""},
        {{"plot", "--title=GO ON", "DEMO.DAT"},
         2,
         "rigbook plot: --title 'GO ON': a navigation word is not a title",
         ""},
        {{"print", "DEMO.DAT", "errors", "--title", " SKIP,A"},
         2,
         "rigbook print: --title ' SKIP,A': a navigation word is not a title",
         ""},
    };
    for (const auto& c : cases) {
        const std::string name = ::testing::PrintToString(c.arguments);
        const CommandRun run = RunCommand(c.arguments);
        EXPECT_EQ(run.status, c.status) << name << ": " << run.err;
        // Without a line end find gives npos and substr the whole text, so an empty text compares
        // equal to the empty err of the table.
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.err) << name;
        // A row with status 0 and no text in the table asks for some output without saying which.
        // A row with no status is not equal to 0 and goes to the other branch, where the output
        // must be empty, as it must for the failures.
        if (c.status == 0 && c.out.empty()) {
            EXPECT_FALSE(run.out.empty()) << name;  // a print-out, written to standard output
        } else {
            EXPECT_EQ(run.out, c.out) << name;
        }
    }
    // The value after = is one argument, blanks included, so the -o in it belongs to the printer
    // command and is not read as an option.
    EXPECT_EQ(RunCommand({"DEMO.DAT", "--printer=lp -o raw"}).printer_command, "lp -o raw");
    EXPECT_EQ(RunCommand({"DEMO.DAT"}).printer_command, "");
}

TEST_F(ShellCommandTest, EveryHelpStatesTheExitStatuses) {
    // The four lines ask for help in different ways: by the letter, by the full name, by a short
    // form of it, and with a file name ahead of it.
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"-h"}, {"print", "--help"}, {"export", "-h"}, {"plot", "DEMO.DAT", "--he"}}) {
        const CommandRun help = RunCommand(arguments);
        const std::string name = ::testing::PrintToString(arguments);
        EXPECT_EQ(help.status, 0) << name;
        EXPECT_EQ(help.err, "") << name;
        // rigbook itself also ends for want of a terminal; its commands never do.
        const std::string_view statuses = arguments.size() == 1 ? kProgramExitStatusHelp : kExitStatusHelp;
        // The statuses must close the help and begin on a line of their own, hence the line end
        // put before them.
        EXPECT_TRUE(help.out.ends_with("\n" + std::string(statuses))) << name << help.out;
        EXPECT_NE(help.out.find("  -h, --help            show this help\n"), std::string::npos) << name;
    }
}

TEST_F(ShellCommandTest, TheFileIsFoundAsTheSaveScreenFindsIt) {
    const CommandRun named = RunCommand({"export", "DEMO.DAT", "circuits"});
    // The loop below compares with this run, so the test stops here when it failed.
    ASSERT_EQ(named.status, 0) << named.err;
    EXPECT_EQ(named.out, CircuitsCsv(DemoShow()));
    // A missing extension and another case of letters lead to the DEMO.DAT that SetUp wrote, so
    // the output must be the same bytes.
    for (const char* other_name : {"DEMO", "demo.dat", "Demo"}) {
        const CommandRun run = RunCommand({"export", other_name, "circuits"});
        EXPECT_EQ(run.status, 0) << other_name << run.err;
        EXPECT_EQ(run.out, named.out) << other_name;
    }
}

TEST_F(ShellCommandTest, OutputGoesToTheFileNamedInsteadOfStandardOutput) {
    const CommandRun to_stdout = RunCommand({"print", "DEMO.DAT", "errors"});
    // A relative name is taken from the directory of the test, where the file is read back below.
    // The same command without --output gives the bytes to expect.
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
    // The line end and two blanks before a name and the blank after it tie the name to its row in
    // the list, so that the same word in the usage or in running text does not count.
    for (const char* text :
         {"usage: rigbook print FILE.DAT REPORT... [options]", "\n  errors ", "\n  all ", "--pdf",
          "--paper letter|a4", "--wide", "--range LOW-HIGH", "--from stage-right|stage-left",
          "--positions LIST", "--threefers", "--title TEXT", "--output PATH"}) {
        EXPECT_NE(print.out.find(text), std::string::npos) << text;
    }
    // Help is asked for with the TABLE word missing, and it goes first: the same line without -h
    // ends with status 2 and 'needs FILE.DAT and TABLE'.
    const CommandRun export_help = RunCommand({"export", "DEMO.DAT", "-h"});
    EXPECT_EQ(export_help.status, 0);
    for (const char* text :
         {"usage: rigbook export FILE.DAT TABLE", "\n  units ", "\n  positions ", "\n  circuits ",
          "\n  dimmers ", "\n  instruments ", "\n  focus-areas ", "\n  comments "}) {
        EXPECT_NE(export_help.out.find(text), std::string::npos) << text;
    }
}

TEST_F(ShellCommandTest, TheRealBinaryPrintsExportsAndRefusesABadShowBeforeTheTerminal) {
    // The expected print-out comes from the command run within the test, so the process and the
    // function must agree byte for byte. SHORT.DAT and NONE.DAT are told by their own errors and
    // not by the want of a terminal, which shows that the show is read first; the good DEMO.DAT
    // gets as far as the terminal and ends there with status 1.
    const struct {
        std::string arguments;
        int status;
        std::string out;  // whole
        std::string err;  // its start
    } cases[] = {
        {"print DEMO.DAT errors", 0, RunCommand({"print", "DEMO.DAT", "errors"}).out, ""},
        {"export DEMO.DAT dimmers", 0, DimmersCsv(DemoShow()), ""},
        {"print DEMO.DAT bogus", 2, "", "rigbook print: unknown report 'bogus'"},
        {"SHORT.DAT", 1, "", "rigbook: SHORT.DAT: FILE ENDS TOO EARLY\n"},
        {"NONE.DAT --printer lp", 1, "", "rigbook: FILE NOT FOUND: NONE.DAT\n"},
        {"--printer=lp DEMO.DAT", 1, "", "rigbook: needs an interactive terminal\n"},
        {"print -o - DEMO.DAT errors", 0, RunCommand({"print", "DEMO.DAT", "errors"}).out, ""},
        {"-V", 0, "rigbook " RIGBOOK_VERSION "\n", ""},
        {"A.DAT B.DAT", 2, "", "rigbook: unknown command 'A.DAT' (commands: print, export"},
    };
    for (const auto& c : cases) {
        // The directory is handed over so that the binary finds the same two files by their bare
        // names.
        CommandRun run = RunBinary(directory(), c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments << ": " << run.err;
        EXPECT_EQ(run.out, c.out) << c.arguments;
        // An empty err matches at position 0 whatever was written, so for the rows without an
        // error text the status and the output are what counts.
        EXPECT_EQ(run.err.rfind(c.err, 0), 0u) << c.arguments << ": " << run.err;
    }
    const CommandRun help = RunBinary(directory(), "-h");
    EXPECT_EQ(help.status, 0);
    // The help is compared up to its third usage line; what follows is left open.
    EXPECT_EQ(help.out.rfind("usage: rigbook [--printer COMMAND] [--pdf [--paper letter|a4]] [SHOW.DAT]\n"
                             "       rigbook print FILE.DAT REPORT... [options]\n"
                             "       rigbook export FILE.DAT TABLE [--output PATH]\n",
                             0),
              0u)
        << help.out;
}

}  // namespace
}  // namespace rigbook::testing
