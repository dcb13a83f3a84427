// rigbook import as a whole job: a spreadsheet's semicolon file read into the demonstration show, the file
// written with the old one kept as .BAK, a typing error named by line and column with nothing written, a
// show begun from a CSV, standard input and --output.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <thread>

#include "commands/command_run.h"
#include "commands/demo_show.h"
#include "storage/project_file.h"

namespace rigbook::testing {
namespace {

// Five colours changed and two units added, as a spreadsheet in a country of decimal commas saves it:
// semicolons, a byte-order mark, CR LF.
constexpr std::string_view kSpreadsheet =
    "\xEF\xBB\xBFUNIT;POSITION NAME;LOCATION;DIRECTION;TYPE NAME;COLOR\r\n"
    "1;FOH BRIDGE;16,0;STAGE RIGHT;6X12 ERS;34\r\n"
    "2;FOH BRIDGE;14,0;STAGE RIGHT;6X12 ERS;34\r\n"
    "3;FOH BRIDGE;8,0;STAGE RIGHT;6X12 ERS;34\r\n"
    "4;FOH BRIDGE;8,0;STAGE LEFT;6X12 ERS;34\r\n"
    "5;FOH BRIDGE;14,0;STAGE LEFT;6X12 ERS;34\r\n"
    "6;FOH BRIDGE;2,0;STAGE RIGHT;6X12 ERS;2\r\n"
    "25;1ST ELECTRIC;5,5;STAGE LEFT;6X9 ERS;60\r\n"
    "26;SL BOOM;6;UP;6x9 ers;2\r\n";

// The expected show is built by hand from the same rows, so the comparison does not lean on the
// import's own parsing. Row 6 brings the colour unit 6 already has, so nothing is set for it here.
Project DemoWithTheSpreadsheet() {
    Project project = DemoShow();
    for (int u = 1; u <= 5; ++u) project.units[u].color = 34;
    project.unit_count = 26;
    // Positions are held by number and locations in tenths: 5,5 on the 1ST ELECTRIC becomes
    // position 2 and 55. Fields the sheet has no column for stay 0.
    project.units[25] = {2, 1, 55, 0, 0, 0, 0, 0, 0, 60, 0, 0};
    project.units[26] = {21, 1, 60, 0, 0, 0, 0, 0, 0, 2, 0, 0};
    return project;
}

class ImportCommandTest : public ::testing::Test {
protected:
    void SetUp() override { WriteText(Path("DEMO.DAT"), ProjectFileText(DemoShow())); }
    std::filesystem::path Path(const char* name) const { return session_.directory() / name; }

private:
    // Its directory is the working directory, so a bare name given to a command and Path() of that
    // name reach the same file.
    ScriptedSession session_;
};

TEST_F(ImportCommandTest, ASemicolonSpreadsheetComesBackIntoTheShow) {
    WriteText(Path("UNITS.CSV"), kSpreadsheet);
    const CommandRun run = RunCommand({"import", "DEMO.DAT", "units", "UNITS.CSV", "--delimiter", ";"});
    EXPECT_EQ(run.status, 0);
    // The sheet has six units the show already holds, but unit 6's row changes nothing and is not
    // counted. The report goes to the error stream, which leaves standard output empty.
    EXPECT_EQ(run.err, "UNITS: 5 UPDATED, 2 ADDED\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadText(Path("DEMO.DAT")), ProjectFileText(DemoWithTheSpreadsheet()));
    EXPECT_EQ(ReadText(Path("DEMO.BAK")), ProjectFileText(DemoShow()));
}

TEST_F(ImportCommandTest, ATypingErrorIsNamedByLineAndColumnAndNothingIsWritten) {
    std::string sheet(kSpreadsheet);
    sheet.replace(sheet.find("8,0;STAGE RIGHT;6X12 ERS;34"), 27, "8,0;STAGE RIGHT;6X12 ERS;10000");
    sheet.replace(sheet.find("1ST ELECTRIC"), 12, "1ST ELECTRC");
    WriteText(Path("UNITS.CSV"), sheet);
    const CommandRun run = RunCommand({"import", "DEMO.DAT", "units", "UNITS.CSV", "--delimiter", ";"});
    EXPECT_EQ(run.status, 1);
    // Both errors come out of one run, in the order of the file: the first bad row does not end
    // the checking.
    EXPECT_EQ(run.err,
              "UNITS.CSV:4: COLOR: 10000 IS ABOVE THE LIMIT 9999\n"
              "UNITS.CSV:8: POSITION NAME: NO POSITION IS NAMED 1ST ELECTRC\n");
    // The good rows for units 1 and 2 come before the first error, yet they are not applied
    // either.
    EXPECT_EQ(ReadText(Path("DEMO.DAT")), ProjectFileText(DemoShow()));
    EXPECT_FALSE(std::filesystem::exists(Path("DEMO.BAK")));
}

TEST_F(ImportCommandTest, AShowBeginsFromACsvWhereThereIsNoFileYet) {
    const std::string positions =
        "POSITION,NAME,LENGTH,HEIGHT,TO CENTERLINE,SIDE,TO PLASTER,UP/DOWN\n"
        "1,1ST ELECTRIC,40,21,20,STAGE RIGHT,4,UPSTAGE\n";
    // NEW has no extension and ends up as NEW.DAT. The "-" takes the table from standard input,
    // which is RunCommand's second argument.
    const CommandRun run = RunCommand({"import", "NEW", "positions", "-"}, positions);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "POSITIONS: 0 UPDATED, 1 ADDED\n");
    Project expected = NewProject(std::string(kTestDate));
    // Height and distance to plaster are kept in tenths, length and distance to centerline in
    // whole numbers; stage right and upstage are negative. So 21 gives 210, 20 STAGE RIGHT gives
    // -20 and 4 UPSTAGE gives -40.
    expected.positions[1] = {"1ST ELECTRIC", 40, 210, -20, -40};
    EXPECT_EQ(ReadText(Path("NEW.DAT")), ProjectFileText(expected));
    EXPECT_FALSE(std::filesystem::exists(Path("NEW.BAK")));
}

TEST_F(ImportCommandTest, OutputLeavesTheShowAsItWasAndReplaceClearsTheRest) {
    const CommandRun run =
        RunCommand({"import", "DEMO.DAT", "comments", "-", "--output", "OTHER.DAT", "--replace"},
                   "COMMENT,TEXT\n4,NEW NOTE\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "COMMENTS: 0 UPDATED, 1 ADDED, 4 CLEARED\n");
    Project expected = DemoShow();
    // --replace empties the comments the CSV does not mention, so just number 4 is left.
    expected.comments = {};
    expected.comments[4] = "NEW NOTE";
    EXPECT_EQ(ReadText(Path("OTHER.DAT")), ProjectFileText(expected));
    EXPECT_EQ(ReadText(Path("DEMO.DAT")), ProjectFileText(DemoShow()));
}

TEST_F(ImportCommandTest, ATableComesThroughAPipeAndWhatCannotBeReadSaysWhy) {
    // As `rigbook import DEMO.DAT units <(rigbook export DEMO.DAT units)` hands it over: a named pipe.
    const std::string before = ReadText(Path("DEMO.DAT"));
    // This has to stop the test on failure: without the pipe, WriteText would make a plain file of
    // that name.
    ASSERT_EQ(::mkfifo(Path("UNITS.PIPE").c_str(), 0600), 0);
    // Opening a named pipe for writing blocks until a reader opens it, so the writer needs a
    // thread of its own beside the import.
    std::thread writer([this] {
        // The export has finished, its text complete, before WriteText opens the pipe. The import
        // cannot see the end of its table earlier, so it does not rewrite DEMO.DAT under the
        // export.
        WriteText(Path("UNITS.PIPE"), RunCommand({"export", "DEMO.DAT", "units"}).out);
    });
    const CommandRun piped = RunCommand({"import", "DEMO.DAT", "units", "UNITS.PIPE"});
    writer.join();
    EXPECT_EQ(piped.status, 0) << piped.err;
    // A show given its own exported units comes back byte for byte.
    EXPECT_EQ(ReadText(Path("DEMO.DAT")), before);

    std::filesystem::create_directory(Path("FOLDER"));
    const struct {
        const char* csv;
        std::string err;
    } cases[] = {
        {"FOLDER", "rigbook: cannot read FOLDER: Is a directory\n"},
        {"NONE.CSV", "rigbook: cannot read NONE.CSV: No such file or directory\n"},
    };
    for (const auto& c : cases) {
        const CommandRun run = RunCommand({"import", "DEMO.DAT", "units", c.csv});
        EXPECT_EQ(run.status, 1) << c.csv;
        EXPECT_EQ(run.err, c.err) << c.csv;
    }
}

}  // namespace
}  // namespace rigbook::testing
