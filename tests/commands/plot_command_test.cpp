// The plot command: the dispatch on the command word, the file read as the save screen reads it, the picture
// on standard output or in a file, and every way the command line or the file can be wrong; then the same
// through the real binary.
#include "commands/plot_command.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

#include "commands/command_line.h"
#include "commands/project_argument.h"
#include "plot/plot_fixtures.h"
#include "plot/svg_check.h"
#include "plot/svg_plot.h"
#include "storage/project_file.h"

namespace rigbook::testing {
namespace {

namespace fs = std::filesystem;

// Checks the plot command by comparing what it writes with what the drawing functions return when
// called directly. The fixture gives each test its own directory with a small project file in it,
// and Run sends an argument list through RunCommandLine with string streams and a fixed clock. The
// expected picture comes from SvgPlot or DrawPlot with the same project, title and date, so a
// difference points at the command's reading, options or writing. The last test starts the real
// binary through the shell and reads its streams back from files.
constexpr const char* kDate = "12-22-2026";
// Matched against the general usage text, the command's own help and the binary's help, so a
// change to an option has to be made here too.
constexpr const char* kSynopsis =
    "FILE.DAT [--sheet NAME] [--scale SCALE] [--pdf] [--title TEXT] [--output PATH]";

// Reads in binary mode, so the bytes compared are the bytes written. A file that cannot be opened
// gives an empty string, and the comparison that follows then fails.
std::string FileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class PlotCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number and the test name together keep tests that run side by side out of
        // each other's files. The name can come round again, so whatever an earlier run left there
        // is removed first.
        directory_ =
            fs::temp_directory_path() / ("rigbook-plot-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(directory_);
        fs::create_directories(directory_);
        show_ = directory_ / "SHOW.DAT";
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // a test body reads the file.
        std::ofstream(show_, std::ios::binary) << ProjectFileText(SmallLightPlot());
    }
    void TearDown() override { fs::remove_all(directory_); }

    // Runs `rigbook ARGUMENTS...` in this process, as main would.
    std::optional<int> Run(const std::vector<std::string>& arguments) {
        // Both streams are emptied first, so out_ and err_ hold the last run alone. A test has to
        // check them before it calls Run again.
        out_.str("");
        err_.str("");
        CommandContext context{out_, err_, clock_};
        return RunCommandLine(arguments, context);
    }

    fs::path directory_;
    fs::path show_;
    // Without a fixed date the pictures would change from day to day and could not be compared
    // with ones drawn for kDate.
    FixedClock clock_{kDate};
    std::ostringstream out_;
    std::ostringstream err_;
};

// An empty optional means that no command ran, which differs from any exit status. That is the
// result for no arguments, for an option or a file name in first place, and for PLOT, since the
// command word is matched by case.
TEST_F(PlotCommandTest, OnlyACommandWordRunsACommand) {
    EXPECT_EQ(Run({}), std::nullopt);
    EXPECT_EQ(Run({"--printer", "lp"}), std::nullopt);
    EXPECT_EQ(Run({show_.string()}), std::nullopt);
    EXPECT_EQ(Run({"PLOT", show_.string()}), std::nullopt);
    EXPECT_NE(CommandUsage().find(std::string("rigbook plot ") + kSynopsis), std::string::npos);
}

TEST_F(PlotCommandTest, ThePictureOfTheFileGoesToStandardOutput) {
    EXPECT_EQ(Run({"plot", show_.string()}), kExitDone);
    EXPECT_EQ(out_.str(), SvgPlot(SmallLightPlot(), kNoNameTitle, kDate));
    EXPECT_EQ(err_.str(), "");

    // Here the options come before the file. The ampersand reaches SvgPlot unescaped on both
    // sides, so this shows that the title is passed on unchanged and says nothing about how it is
    // escaped.
    EXPECT_EQ(Run({"plot", "--title", "HAMLET & CO", show_.string()}), kExitDone);
    EXPECT_EQ(out_.str(), SvgPlot(SmallLightPlot(), "HAMLET & CO", kDate));
}

TEST_F(PlotCommandTest, TheFileIsNamedAsOnTheSaveScreenWithOrWithoutItsExtensionInAnyCase) {
    // The disk holds SHOW.DAT in capitals, and each of these spellings has to lead to it.
    for (const char* name : {"SHOW.DAT", "show.dat", "Show", "SHOW"}) {
        EXPECT_EQ(Run({"plot", (directory_ / name).string()}), kExitDone) << name << ": " << err_.str();
        EXPECT_EQ(out_.str(), SvgPlot(SmallLightPlot(), kNoNameTitle, kDate)) << name;
    }
    struct Case {
        const char* argument;
        ShowFileName split;
    };
    // The directory keeps its closing slash, and the name keeps its case but loses .DAT in either
    // case: shows/2026/show.dat splits into shows/2026/ and show. Another extension stays part of
    // the name, and .DAT alone leaves an empty name.
    const Case cases[] = {
        {"SHOW.DAT", {"", "SHOW"}},
        {"shows/2026/show.dat", {"shows/2026/", "show"}},
        {"/tmp/SHOW", {"/tmp/", "SHOW"}},
        {"SHOW.TXT", {"", "SHOW.TXT"}},
        {".DAT", {"", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitShowFileName(c.argument), c.split) << c.argument;
}

TEST_F(PlotCommandTest, OutputWritesTheFileAndNothingToStandardOutput) {
    fs::path picture = directory_ / "plot.svg";
    // The path already holds something, so the exact comparison below also proves that the old
    // content is replaced and not added to.
    std::ofstream(picture) << "an older picture";
    EXPECT_EQ(Run({"plot", show_.string(), "--output", picture.string()}), kExitDone) << err_.str();
    EXPECT_EQ(out_.str(), "");
    EXPECT_EQ(FileText(picture), SvgPlot(SmallLightPlot(), kNoNameTitle, kDate));
    EXPECT_EQ(SvgCheckFailure(FileText(picture), "command_output"), "");
}

TEST_F(PlotCommandTest, TheSheetAndTheScaleChooseTheDrawing) {
    struct Case {
        std::vector<std::string> options;
        const char* sheet;
        std::optional<Scale> scale;
    };
    // An empty scale asks DrawPlot to choose one. Leaving --scale out and giving it as fit both
    // have to come to that, and the --scale=1:50 spelling has to work like two separate words.
    const Case cases[] = {
        {{}, "arch-d", std::nullopt},
        {{"--sheet", "a1"}, "a1", std::nullopt},
        {{"--sheet", "tabloid", "--scale", "1/8"}, "tabloid", ScaleNamed("1/8")},
        {{"--scale=1:50"}, "arch-d", ScaleNamed("1:50")},
        {{"--scale", "fit", "--sheet", "arch-c"}, "arch-c", std::nullopt},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = {"plot", show_.string()};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        EXPECT_EQ(Run(arguments), kExitDone) << c.sheet << ": " << err_.str();
        EXPECT_EQ(out_.str(),
                  DrawPlot(SmallLightPlot(), *SheetNamed(c.sheet), c.scale, kNoNameTitle, kDate).svg)
            << c.sheet;
        EXPECT_EQ(err_.str(), "");
    }
}

TEST_F(PlotCommandTest, AScaleThatDoesNotFitIsRefusedAndAPlanTooLargeIsDrawnAtARatio) {
    // The small plot is 36.5 feet deep: too deep for ARCH C at 1/2".
    EXPECT_EQ(Run({"plot", show_.string(), "--sheet", "arch-c", "--scale", "1/2"}), kExitUsage);
    EXPECT_EQ(err_.str(),
              "rigbook plot: the plan does not fit on arch-c at 1/2; the largest scale that fits is 3/8\n");
    EXPECT_EQ(out_.str(), "");

    // With no scale asked for, a plan too large for the standard scales is still drawn. The status
    // is kExitDone, the picture goes to standard output, and the note about the ratio goes to
    // standard error, where it cannot spoil the picture.
    Project far = SmallLightPlot();
    far.focus_areas[2] = {"FAR", 1, 3000, 0};  // a hand-made file may place anything 3,000 feet away
    std::ofstream(directory_ / "FAR.DAT", std::ios::binary) << ProjectFileText(far);
    EXPECT_EQ(Run({"plot", (directory_ / "FAR.DAT").string()}), kExitDone);
    PlotDrawing drawing = DrawPlot(far, *SheetNamed("arch-d"), std::nullopt, kNoNameTitle, kDate);
    // Stops here if the plan did fit a standard scale, since the message expected below would then
    // make no sense.
    ASSERT_EQ(drawing.outcome, PlotOutcome::kDrawnBelowStandard);
    EXPECT_EQ(err_.str(), "rigbook plot: the plan is too large for the standard scales of arch-d; drawn at " +
                              drawing.scale.words() + "\n");
    EXPECT_EQ(out_.str(), drawing.svg);

    // A thousand units on booms: their lists alone are wider than a letter sheet.
    Project crowded = SmallLightPlot();
    crowded.unit_count = Project::kUnits;
    // Starts at 6 and leaves the lower units as the small plot has them. The remainder spreads the
    // new units over positions 20 to 39: unit 6 hangs on 26, unit 20 on 20 and unit 39 on 39.
    for (int u = 6; u <= Project::kUnits; ++u)
        crowded.units[u] = MakeUnit(
            {.position = 20 + u % 20, .instrument_type = 1, .location = u % 200, .circuit = 1, .dimmer = 1});
    for (int p = 21; p < 40; ++p) crowded.positions[p] = {"BOOM", 20, 0, 10, 0};
    std::ofstream(directory_ / "CROWDED.DAT", std::ios::binary) << ProjectFileText(crowded);
    EXPECT_EQ(Run({"plot", (directory_ / "CROWDED.DAT").string(), "--sheet", "letter"}), kExitUsage);
    EXPECT_EQ(err_.str(), "rigbook plot: the plot does not fit on letter at any scale; try a larger sheet\n");
}

// The demonstration show draws on the small sheets: at 1/8" on tabloid, asked for or at fit, and on letter
// at a whole ratio, which standard error names.
TEST_F(PlotCommandTest, TheDemonstrationShowDrawsOnTabloidAndLetter) {
    const std::string demo = (fs::path(RIGBOOK_TEST_DATA) / ".." / ".." / "examples" / "DEMO.DAT").string();
    ProjectFileRead read = ReadProjectFileText(FileText(demo), NewProject(kDate));
    // The project is dereferenced below, so a refused read has to end the test here.
    ASSERT_TRUE(read.project) << read.refusal;
    // Both words are compared with the drawing at 1/8, which proves that fit picks that scale for
    // this show.
    for (const char* scale : {"1/8", "fit"}) {
        EXPECT_EQ(Run({"plot", demo, "--sheet", "tabloid", "--scale", scale}), kExitDone) << err_.str();
        EXPECT_EQ(err_.str(), "");
        EXPECT_EQ(
            out_.str(),
            DrawPlot(*read.project, *SheetNamed("tabloid"), ScaleNamed("1/8"), kNoNameTitle, kDate).svg);
    }
    EXPECT_EQ(Run({"plot", demo, "--sheet", "letter"}), kExitDone) << err_.str();
    PlotDrawing letter = DrawPlot(*read.project, *SheetNamed("letter"), std::nullopt, kNoNameTitle, kDate);
    ASSERT_EQ(letter.outcome, PlotOutcome::kDrawnBelowStandard);
    EXPECT_EQ(err_.str(), "rigbook plot: the plan is too large for the standard scales of letter; drawn at " +
                              letter.scale.words() + "\n");
    EXPECT_EQ(out_.str(), letter.svg);
    EXPECT_EQ(SvgCheckFailure(letter.svg, "demo_letter"), "");
}

TEST_F(PlotCommandTest, PdfWritesOnePageOfTheSheetsSize) {
    fs::path pdf = directory_ / "plot.pdf";
    EXPECT_EQ(Run({"plot", show_.string(), "--pdf", "--sheet", "a3", "--output", pdf.string()}), kExitDone)
        << err_.str();
    EXPECT_EQ(out_.str(), "");
    // The sizes are in points, 72 to the inch. A3 is 420 by 297 mm, and 420 / 25.4 * 72 gives
    // 1190.55.
    EXPECT_EQ(PdfCheckFailure(FileText(pdf), "command_a3", 1190.55, 841.89), "");
    EXPECT_EQ(Run({"plot", show_.string(), "--pdf"}), kExitDone);
    // With no --sheet the page is arch-d, 36 by 24 inches: 36 * 72 = 2592 and 24 * 72 = 1728.
    EXPECT_EQ(PdfCheckFailure(out_.str(), "command_stdout", 2592, 1728), "");
}

TEST_F(PlotCommandTest, APictureIsNeverWrittenOverTheProjectFile) {
    std::string project_text = FileText(show_);
    // The input is given as show and the output as ./SHOW.DAT in the same directory, so comparing
    // the two arguments as text would miss that they are one file.
    fs::path same_file_in_other_words = directory_ / "." / "SHOW.DAT";
    EXPECT_EQ(Run({"plot", (directory_ / "show").string(), "--output", same_file_in_other_words.string()}),
              kExitRefused);
    EXPECT_EQ(err_.str(),
              "rigbook: will not write over the project file " + same_file_in_other_words.string() + "\n");
    EXPECT_EQ(FileText(show_), project_text);
}

TEST_F(PlotCommandTest, AFileTheReaderRefusesGivesItsReasonAndStatusOne) {
    struct Case {
        const char* what;
        std::string text;
        std::string message;
    };
    // The first text ends while the reader still expects more. The second is refused for the first
    // number on its opening line, a count larger than its table.
    const Case cases[] = {
        {"cut short", "0,0,0\r\n\"A\",1,0,0,0\r\n", ": FILE ENDS TOO EARLY\n"},
        {"a count beyond its table", "601,0,0\r\n", ": COUNTS OUT OF RANGE\n"},
    };
    for (const Case& c : cases) {
        std::ofstream(directory_ / "BAD.DAT", std::ios::binary) << c.text;
        EXPECT_EQ(Run({"plot", (directory_ / "BAD.DAT").string()}), kExitRefused) << c.what;
        // The reason names the file it was given for.
        EXPECT_EQ(err_.str(), "rigbook: " + (directory_ / "BAD.DAT").string() + c.message) << c.what;
        EXPECT_EQ(out_.str(), "") << c.what;
    }
    // The name is given without an extension, and the message shows the name that was looked for,
    // with .DAT added.
    std::string missing = (directory_ / "NONE").string();
    EXPECT_EQ(Run({"plot", missing}), kExitRefused);
    EXPECT_EQ(err_.str(), "rigbook: FILE NOT FOUND: " + missing + ".DAT\n");

    // A missing output directory is not created. The write is refused with the system's own
    // reason, under the same status as a bad project file.
    std::string nowhere = (directory_ / "no such directory" / "plot.svg").string();
    EXPECT_EQ(Run({"plot", show_.string(), "--output", nowhere}), kExitRefused);
    EXPECT_EQ(err_.str(), "rigbook: cannot write " + nowhere + ": No such file or directory\n");
}

TEST_F(PlotCommandTest, AWrongCommandLineIsAUsageError) {
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    // A.DAT is not created by this test, yet the messages speak of the options: a wrong command
    // line is reported ahead of a missing file.
    const Case cases[] = {
        {{"plot"}, "rigbook plot: needs one FILE.DAT (try 'rigbook plot --help')\n"},
        {{"plot", "A.DAT", "B.DAT"}, "rigbook plot: needs one FILE.DAT (try 'rigbook plot --help')\n"},
        {{"plot", "A.DAT", "--colour"},
         "rigbook plot: unknown option '--colour' (options: --sheet NAME, --scale SCALE, --pdf, --title "
         "TEXT, "
         "--output PATH)\n"},
        {{"plot", "A.DAT", "--sheet", "A4"},
         "rigbook plot: unknown sheet 'A4' (sheets: letter, tabloid, arch-c, arch-d, arch-e, a3, a2, a1, "
         "a0)\n"},
        {{"plot", "A.DAT", "--scale", "1:30"},
         "rigbook plot: unknown scale '1:30' (scales: 1/2, 3/8, 1/4, 3/16, 1/8, 1:20, 1:25, 1:50, 1:75, "
         "1:100, "
         "fit)\n"},
        {{"plot", "A.DAT", "--scale"}, "rigbook plot: option '--scale' needs SCALE\n"},
        {{"plot", "A.DAT", "--output"}, "rigbook plot: option '--output' needs PATH\n"},
        {{"plot", "A.DAT", "--title"}, "rigbook plot: option '--title' needs TEXT\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.arguments), kExitUsage) << c.message;
        EXPECT_EQ(err_.str(), c.message);
        EXPECT_EQ(out_.str(), "");
    }
    EXPECT_EQ(Run({"plot", "--help"}), kExitDone);
    // Searching backwards from position 0 can match only at the very start, so the help has to
    // open with the usage line.
    EXPECT_EQ(out_.str().rfind(std::string("usage: rigbook plot ") + kSynopsis + "\n", 0), 0u);
}

// The real binary, its streams and its exit status.
struct BinaryRun {
    // Stays -1 when the program did not exit normally, for example when a signal ended it, so it
    // cannot pass for a real exit status.
    int status = -1;
    std::string out;
    std::string err;
};

// The arguments go to the shell as they stand, so the caller quotes paths and titles that need it.
// Standard input is /dev/null, which leaves the program no terminal to read from. Each run
// overwrites the two stream files, and their text is copied into the result before the next one.
BinaryRun RunBinary(const fs::path& directory, const std::string& arguments) {
    fs::path out = directory / "stdout";
    fs::path err = directory / "stderr";
    std::string command = "'" + std::string(RIGBOOK_BINARY) + "' " + arguments + " > '" + out.string() +
                          "' 2> '" + err.string() + "' < /dev/null";
    int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, FileText(out), FileText(err)};
}

TEST_F(PlotCommandTest, TheBinaryPlotsWithoutATerminalAndReportsRefusalsOnStandardError) {
    BinaryRun plotted = RunBinary(directory_, "plot '" + show_.string() + "' --title 'SMALL PLOT'");
    EXPECT_EQ(plotted.status, 0) << plotted.err;
    EXPECT_EQ(plotted.err, "");
    EXPECT_EQ(SvgCheckFailure(plotted.out, "binary_output"), "");
    EXPECT_NE(plotted.out.find(">SMALL PLOT</text>"), std::string::npos);
    // The date is today's, in the form of the report headings.
    EXPECT_TRUE(std::regex_search(plotted.out, std::regex(">DATE [0-9]{2}-[0-9]{2}-[0-9]{4}</text>")));

    BinaryRun refused = RunBinary(directory_, "plot '" + (directory_ / "NONE.DAT").string() + "'");
    // The statuses are written as numbers here, since scripts that call the program see the
    // numbers and not the names of the constants.
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "rigbook: FILE NOT FOUND: " + (directory_ / "NONE").string() + ".DAT\n");

    BinaryRun wrong = RunBinary(directory_, "plot");
    EXPECT_EQ(wrong.status, 2);

    BinaryRun pdf = RunBinary(directory_, "plot '" + show_.string() + "' --pdf --sheet tabloid --scale 1/8");
    EXPECT_EQ(pdf.status, 0) << pdf.err;
    EXPECT_EQ(pdf.err, "");
    // Tabloid is 17 by 11 inches: 17 * 72 = 1224 and 11 * 72 = 792.
    EXPECT_EQ(PdfCheckFailure(pdf.out, "binary_tabloid", 1224, 792), "");

    BinaryRun help = RunBinary(directory_, "--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find(std::string("rigbook plot ") + kSynopsis + "\n"), std::string::npos);
}

}  // namespace
}  // namespace rigbook::testing
