// rigbook print --pdf and rigbook --pdf: every print-out of a small show read back from the PDF word by
// word at the column and on the line where its text job puts it, with its footer, its bookmark and the
// document's information; the date of SOURCE_DATE_EPOCH; and a PDF never on a terminal or in part.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <sstream>

#include "check/error_check.h"
#include "commands/command_run.h"
#include "commands/demo_show.h"
#include "commands/pdf_printer.h"
#include "pdf/page_layout.h"
#include "pdf/pdf_canvas.h"
#include "pdf/pdf_reading.h"
#include "reports/print_menu.h"
#include "storage/project_file.h"
#include "support/disk_fixtures.h"
#include "support/scripted_session.h"

namespace rigbook::testing {
namespace {

constexpr const char* kShowFile = "DEMO.DAT";

// The report words of `all` with the bookmark each print-out gets: its title on the menu.
const std::vector<std::pair<std::string, std::string>> kPacket = {
    {"positions", "ALL POSITION DATA LISTING"},
    {"circuits", "CIRCUIT DATA LISTING - INCLUDES CIRCUIT LOADS"},
    {"inventory", "INSTRUMENT INVENTORY DETAIL LIST - INCLUDES RENTAL NEEDS"},
    {"focus-areas", "ALL FOCUS AREA DATA LISTING"},
    {"comments", "COMMENT AND CODES LISTING - KEEP TRACK OF COMMENTS"},
    {"schedule", "UNITS LISTED IN NUMBER ORDER - FOR USE BY THE DESIGNER"},
    {"hanging", "HANGING LISTS SORTED BY POSITION - FOR USE BY THE ELECTRICIAN"},
    {"patch-by-circuits", "DIMMER PATCH BY CIRCUITS - THE TRADITIONAL PATCH LIST"},
    {"patch-by-units", "DIMMER PATCH BY INSTRUMENT NUMBERS - A NONTRADITIONAL PATCH"},
    {"colour-cuts", "COLOR CUT REQUIREMENTS - COLOR NEEDS SORTED BY FRAME SIZE"},
    {"cables", "CABLE REQUIREMENTS AND LONG RUN DETAIL - TRACK BUNDLES OR MULTI'S"},
    {"no-circuit", "UNITS WITH UNASSIGNED CIRCUITS LISTING"},
    {"no-dimmer", "UNITS WITH UNASSIGNED DIMMERS LISTING"},
    {"dimmer-order", "UNITS LISTED IN ORDER BY DIMMERS - DIMMER LOAD DETAIL"},
    {"errors", "ALL UNITS ERROR CHECK"},
};

// The pages of a text job as a printer feeds them: split at each form feed (with the line end after it),
// the page's lines without their CR LF and without empty lines at its foot; a sheet with nothing on it
// comes out of the printer blank and is no page of the PDF.
std::vector<std::vector<std::string>> PrintedPages(const std::string& job) {
    std::vector<std::vector<std::string>> pages;
    std::stringstream feeds(job);
    std::string page_text;
    while (std::getline(feeds, page_text, '\f')) {
        if (page_text.rfind("\r\n", 0) == 0 && !pages.empty()) page_text.erase(0, 2);
        std::vector<std::string> lines;
        for (size_t start = 0; start < page_text.size();) {
            size_t end = page_text.find("\r\n", start);
            if (end == std::string::npos) end = page_text.size();
            lines.push_back(page_text.substr(start, end - start));
            start = end + 2;
        }
        while (!lines.empty() && lines.back().empty()) lines.pop_back();
        if (!lines.empty()) pages.push_back(lines);
    }
    return pages;
}

// "LINE:COLUMN:WORD" for every word of a page's lines.
std::vector<std::string> WordsAtColumns(const std::vector<std::string>& lines) {
    std::vector<std::string> words;
    for (size_t line = 0; line < lines.size(); ++line) {
        const std::string& text = lines[line];
        for (size_t start = text.find_first_not_of(' '); start != std::string::npos;
             start = text.find_first_not_of(' ', start)) {
            const size_t end = std::min(text.find(' ', start), text.size());
            words.push_back(std::to_string(line) + ":" + std::to_string(start) + ":" +
                            text.substr(start, end - start));
            start = end;
        }
    }
    return words;
}

struct ExpectedPrintOut {
    std::string title;
    std::string job;  // the text job of the same print-out
};

// Reads the PDF back and checks it sheet by sheet against the text jobs: the same words at the same
// columns and lines, the footer under them, the sheets' way round.
void ExpectReadsBackAsTheJobs(const std::filesystem::path& pdf,
                              const std::vector<ExpectedPrintOut>& print_outs,
                              const std::string& project_title, Paper paper) {
    struct Sheet {
        std::string title;
        std::vector<std::string> lines;
        JobLayout layout;
    };
    std::vector<Sheet> sheets;
    for (const ExpectedPrintOut& print_out : print_outs) {
        const auto pages = PrintedPages(print_out.job);
        ASSERT_FALSE(pages.empty()) << print_out.title;
        size_t widest = 0;
        for (const auto& page : pages) {
            for (const auto& line : page) widest = std::max(widest, line.size());
        }
        const JobLayout layout = LayOutJob(paper, static_cast<int>(widest), kMonospacedAdvance);
        for (const auto& page : pages) {
            // A page of the small show fits one sheet: longer pages are the split table's business.
            ASSERT_LE(page.size(), static_cast<size_t>(layout.lines_per_sheet)) << print_out.title;
            sheets.push_back({print_out.title, page, layout});
        }
    }
    const std::vector<ReadPage> read = ReadBackWords(pdf);
    ASSERT_EQ(read.size(), sheets.size());
    for (size_t s = 0; s < sheets.size(); ++s) {
        const Sheet& sheet = sheets[s];
        const JobLayout& layout = sheet.layout;
        const std::string name = sheet.title + ", sheet " + std::to_string(s + 1);
        EXPECT_NEAR(read[s].width, layout.page_width, 0.01) << name;
        EXPECT_NEAR(read[s].height, layout.page_height, 0.01) << name;
        EXPECT_EQ(layout.landscape, read[s].width > read[s].height) << name;
        std::vector<std::string> body;
        std::vector<ReadWord> footer;
        for (const ReadWord& word : read[s].words) {
            const double middle = (word.y_min + word.y_max) / 2;
            const int line = static_cast<int>(std::floor((middle - kPageMargin) / layout.type_size));
            if (line >= layout.lines_per_sheet) {
                footer.push_back(word);
                continue;
            }
            const double column = (word.x_min - kPageMargin) / layout.column_width;
            EXPECT_NEAR(column, std::round(column), 0.05) << name << ": " << word.text;
            body.push_back(std::to_string(line) + ":" + std::to_string(std::lround(column)) + ":" +
                           word.text);
        }
        std::vector<std::string> expected = WordsAtColumns(sheet.lines);
        std::sort(body.begin(), body.end());
        std::sort(expected.begin(), expected.end());
        std::vector<std::string> missing;
        std::vector<std::string> extra;
        std::set_difference(expected.begin(), expected.end(), body.begin(), body.end(),
                            std::back_inserter(missing));
        std::set_difference(body.begin(), body.end(), expected.begin(), expected.end(),
                            std::back_inserter(extra));
        EXPECT_EQ(missing, std::vector<std::string>{}) << name << ": words of the job not read back there";
        EXPECT_EQ(extra, std::vector<std::string>{})
            << name << ": words read back that the job has not there";

        // The footer: the project title, the print-out's title and the page count, on the footer's own
        // line below the text, the page number ending at the right margin.
        std::string footer_text;
        for (const ReadWord& word : footer) footer_text += (footer_text.empty() ? "" : " ") + word.text;
        const std::string page_count =
            "PAGE " + std::to_string(s + 1) + " OF " + std::to_string(sheets.size());
        EXPECT_EQ(footer_text, project_title + " " + sheet.title + " " + page_count) << name;
        ASSERT_GE(footer.size(), 4u) << name;
        const double footer_column = layout.column_width * kFooterTypeRatio;
        EXPECT_NEAR(footer.front().x_min, kPageMargin, 0.01) << name;
        EXPECT_NEAR(
            footer[footer.size() - 4].x_min,
            kPageMargin + (layout.footer_columns - static_cast<int>(page_count.size())) * footer_column, 0.1)
            << name;
        const double footer_line = layout.lines_per_sheet + kFooterLines - 1;
        EXPECT_GT(footer.front().y_min, kPageMargin + footer_line * layout.type_size - 1) << name;
        EXPECT_LT(footer.front().y_max, layout.page_height - kPageMargin + 1) << name;
    }
}

class PdfPrintCommandTest : public ::testing::Test {
protected:
    void SetUp() override { WriteText(session_.directory() / kShowFile, ProjectFileText(DemoShow())); }

    std::string TextJob(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"print", kShowFile});
        CommandRun run = RunCommand(arguments);
        EXPECT_EQ(run.status, 0) << run.err;
        return run.out;
    }

    ScriptedSession session_;  // the working directory, and the screens' way of printing
};

TEST_F(PdfPrintCommandTest, EveryPrintOutReadsBackAtTheColumnsAndLinesOfItsTextJob) {
    SKIP_WITHOUT_TOOLS("pdftotext");
    std::vector<ExpectedPrintOut> packet;
    std::string all_text;
    for (const auto& [word, title] : kPacket) {
        packet.push_back({title, TextJob({word})});
        all_text += packet.back().job;
    }
    // Without --pdf, several words give their jobs one after the other, each as it is alone.
    EXPECT_EQ(TextJob({"all"}), all_text);

    const CommandRun run = RunCommand({"print", kShowFile, "all", "--pdf", "--output", "SHOW.pdf"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    ExpectReadsBackAsTheJobs(session_.directory() / "SHOW.pdf", packet, "A NO NAME PROJECT", Paper::kLetter);

    // Wide jobs on landscape A4; the --wide goes to both reports that ask for it, the range to both.
    const std::vector<ExpectedPrintOut> wide = {
        {"UNITS LISTED IN NUMBER ORDER - FOR USE BY THE DESIGNER",
         TextJob({"schedule", "--wide", "--range", "3-20", "--title", "HAMLET"})},
        {"UNITS LISTED IN ORDER BY DIMMERS - DIMMER LOAD DETAIL",
         TextJob({"dimmer-order", "--wide", "--range", "3-20", "--title", "HAMLET"})},
        {"ALL POSITION DATA LISTING", TextJob({"positions", "--title", "HAMLET"})},
    };
    const CommandRun wide_run =
        RunCommand({"print", kShowFile, "schedule", "dimmer-order", "positions", "--wide", "--range=3-20",
                    "--pdf", "--paper", "a4", "--title", "HAMLET", "--output", "WIDE.pdf"});
    ASSERT_EQ(wide_run.status, 0) << wide_run.err;
    ExpectReadsBackAsTheJobs(session_.directory() / "WIDE.pdf", wide, "PROJECT TITLE = HAMLET", Paper::kA4);
}

TEST_F(PdfPrintCommandTest, EachPrintOutHasItsBookmarkAndTheDocumentItsTitleCreatorAndDate) {
    SKIP_WITHOUT_TOOLS("pdfinfo", "pdftohtml");
    std::vector<Bookmark> expected;
    int first_sheet = 1;
    for (const auto& [word, title] : kPacket) {
        expected.push_back({first_sheet, title});
        first_sheet += static_cast<int>(PrintedPages(TextJob({word})).size());
    }
    ASSERT_EQ(RunCommand({"print", kShowFile, "all", "--pdf", "--output", "SHOW.pdf"}).status, 0);
    const std::filesystem::path pdf = session_.directory() / "SHOW.pdf";
    EXPECT_EQ(ReadBookmarks(pdf), expected);
    std::map<std::string, std::string> info = ReadInfo(pdf);
    EXPECT_EQ(info["Title"], "A NO NAME PROJECT");
    EXPECT_EQ(info["Creator"], std::string("rigbook ") + RIGBOOK_VERSION);
    EXPECT_EQ(info["CreationDate"].substr(0, 19), "2026-12-22T00:00:00");  // the test clock's date
    EXPECT_EQ(info["Pages"], std::to_string(first_sheet - 1));

    ASSERT_EQ(RunCommand({"print", kShowFile, "comments", "--pdf", "--title", "HAMLET", "--output", "C.pdf"})
                  .status,
              0);
    // The production's name, as a viewer names the document: without the heading's "PROJECT TITLE = ".
    EXPECT_EQ(ReadInfo(session_.directory() / "C.pdf")["Title"], "HAMLET");
    EXPECT_EQ(ReadBookmarks(session_.directory() / "C.pdf"),
              (std::vector<Bookmark>{{1, "COMMENT AND CODES LISTING - KEEP TRACK OF COMMENTS"}}));
}

TEST_F(PdfPrintCommandTest, SourceDateEpochDatesTextAndPdfAndTheSameShowGivesTheSameBytes) {
    SKIP_WITHOUT_TOOLS("pdfinfo");
    // 1798000000 seconds after 1970 is 04:26:40 UTC on 23 December 2026.
    setenv("SOURCE_DATE_EPOCH", "1798000000", 1);
    const CommandRun text = RunBinary(session_.directory(), "print DEMO.DAT positions");
    const CommandRun first = RunBinary(session_.directory(), "print DEMO.DAT all --pdf --output ONE.pdf");
    const CommandRun second = RunBinary(session_.directory(), "print DEMO.DAT all --pdf --output TWO.pdf");
    unsetenv("SOURCE_DATE_EPOCH");
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("\r\n                                                           12-23-2026\r\n"),
              std::string::npos)
        << text.out;
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(ReadInfo(session_.directory() / "ONE.pdf")["CreationDate"].substr(0, 19),
              "2026-12-23T00:00:00");
    EXPECT_EQ(ReadText(session_.directory() / "ONE.pdf"), ReadText(session_.directory() / "TWO.pdf"));
}

TEST_F(PdfPrintCommandTest, APdfGoesToAFileOrAPipeNeverToATerminalAndNeverInPart) {
    FixedClock clock{std::string(kTestDate)};
    std::ostringstream out;
    std::ostringstream err;
    std::istringstream in;
    CommandContext terminal{out, err, clock, in, /*out_is_terminal=*/true};
    const std::vector<std::string> pdf = {"print", kShowFile, "all", "--pdf"};
    EXPECT_EQ(RunCommandLine(pdf, terminal), kExitUsage);
    EXPECT_EQ(err.str(),
              "rigbook print: will not write a PDF to a terminal: name a file with --output or redirect the "
              "output\n");
    EXPECT_EQ(RunCommandLine(std::vector<std::string>{"labels", kShowFile}, terminal), kExitUsage);
    EXPECT_EQ(out.str(), "");
    // The text job is for the terminal as it always was; a PDF with --output goes to its file.
    EXPECT_EQ(RunCommandLine(std::vector<std::string>{"print", kShowFile, "comments"}, terminal), kExitDone);
    EXPECT_EQ(
        RunCommandLine(std::vector<std::string>{"print", kShowFile, "comments", "--pdf", "--output", "C.pdf"},
                       terminal),
        kExitDone);
    EXPECT_EQ(ReadText(session_.directory() / "C.pdf").rfind("%PDF-", 0), 0u);
    // Down a pipe or into a file, standard output takes the PDF whole.
    const CommandRun piped = RunCommand(pdf);
    ASSERT_EQ(piped.status, 0) << piped.err;
    EXPECT_EQ(piped.out.rfind("%PDF-", 0), 0u);
    EXPECT_EQ(piped.out.substr(piped.out.size() - 6), "%%EOF\n");

    // An output that cannot be made leaves nothing behind: not the file, not a temporary one.
    std::filesystem::create_directory(session_.directory() / "ROOM");
    const auto before = std::distance(std::filesystem::directory_iterator(session_.directory()), {});
    const CommandRun refused = RunCommand({"print", kShowFile, "all", "--pdf", "--output", "ROOM"});
    EXPECT_EQ(refused.status, kExitRefused);
    EXPECT_EQ(refused.err, "rigbook: cannot write ROOM: Is a directory\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(session_.directory()), {}), before);
    EXPECT_TRUE(std::filesystem::is_empty(session_.directory() / "ROOM"));
}

TEST_F(PdfPrintCommandTest, TheScreensMakeEachJobTheNextFreePrintFileAsAPdfNamedOnTheMenu) {
    SKIP_WITHOUT_TOOLS("pdftohtml", "pdftotext");
    session_.project() = DemoShow();
    WriteText(session_.directory() / "PRINT001.TXT", "AN OLD PRINT-OUT\r\n");
    FilePrinter pdf_files(session_.directory().string(), kPdfPrintFile);
    PdfPrinter pdf_printer(pdf_files, session_.project(), Paper::kLetter);
    session_.Script({"1", kMenu});
    ASSERT_TRUE(session_.Run([&](Session& session) {
        Session with_pdf{session.project, session.input, pdf_printer};
        RunPrintMenu(with_pdf);
    }));
    EXPECT_EQ(session_.ScreenAt("YOUR CHOICE", 1).TrimmedRow(21), "PRINTED TO PRINT002.PDF");
    const std::filesystem::path listing = session_.directory() / "PRINT002.PDF";
    EXPECT_EQ(ReadBookmarks(listing), (std::vector<Bookmark>{{1, "ALL POSITION DATA LISTING"}}));
    ExpectReadsBackAsTheJobs(listing, {{"ALL POSITION DATA LISTING", TextJob({"positions"})}},
                             "A NO NAME PROJECT", Paper::kLetter);

    // The all-errors test of the main menu names its own print-out; a text job then takes the next
    // number that neither kind of print file has.
    session_.Script({"Y", "N", "X"});
    ASSERT_TRUE(session_.Run([&](Session& session) {
        Session with_pdf{session.project, session.input, pdf_printer};
        RunAllErrorsTest(with_pdf);
    }));
    EXPECT_EQ(ReadBookmarks(session_.directory() / "PRINT003.PDF"),
              (std::vector<Bookmark>{{1, "ALL UNITS ERROR CHECK"}}));
    EXPECT_EQ(FilePrinter(session_.directory().string()).PrintJob("TEXT\r\n\f\r\n").message,
              "PRINTED TO PRINT004.TXT");
}

}  // namespace
}  // namespace rigbook::testing
