// A print-out as one printer job: the heading block, paging by 50 lines, the stop key, the width reset and
// the wide print-out question.
#include "reports/print_out.h"

#include <gtest/gtest.h>

#include <string>

#include "reports/report_heading.h"
#include "support/scripted_session.h"

namespace rigbook::testing {
namespace {

constexpr std::string_view kCrLf = "\r\n";
// A form feed on its own line. It closes a full page as well as the job, so a job can end with two
// of them.
constexpr std::string_view kPageEnd = "\f\r\n";

// The heading of the numbers print-out below, laid out by hand: title at column 20, date at column 60.
std::string NumbersHeading() {
    BannerLines banner = BuildBanner();
    // 19 blanks put the title at column 20. Its 7 characters and 33 blanks reach column 59, so the
    // date starts at 60.
    std::string text = std::string(19, ' ') + "NUMBERS" + std::string(33, ' ') + std::string(kTestDate);
    text += "\r\nA NO NAME PROJECT\r\n" + banner.first + "\r\n" + banner.second + "\r\nNUM\r\n";
    return text;
}

std::string NumberLines(int first, int last) {
    std::string text;
    // A number is printed with a blank on either side, so the line for 7 is " 7 " before its line
    // end.
    for (int n = first; n <= last; ++n) text += " " + std::to_string(n) + " \r\n";
    return text;
}

// A small print-out: one number per data line, paged, with the stop key.
void PrintNumbers(Session& session, int count, bool wide = false) {
    PrintOut job(session, wide);
    // The heading is only set here; it is printed when a data line starts on a new page, so this
    // must come before the loop. With a count of 0 no line starts and no heading appears.
    job.SetHeading("NUMBERS", "NUM");
    for (int n = 1; n <= count; ++n) {
        job.StartDataLine();
        job.out().Number(n);
        // The stop key ends the loop but not the job: Finish below still runs and adds the closing
        // form feed.
        if (job.EndPagedLine()) break;
    }
    job.Finish();
}

TEST(ReportHeadingTest, TitleAtColumn20AndDateAtColumn60) {
    // A title of 39 characters from column 20 ends at column 58, which leaves exactly one blank
    // before the date at column 60.
    const std::string title39(39, 'T');
    Project project = NewProject(std::string(kTestDate));
    project.title = "PROJECT TITLE = HAMLET";
    BannerLines banner = BuildBanner();
    struct Case {
        std::string_view header;
        std::string last_line;
    } cases[] = {{"COL HEADER", "COL HEADER\r\n"}, {"", ""}};
    // An empty column header must print no line at all, not an empty one, so that case ends with
    // the banner.
    for (const Case& c : cases) {
        JobTextSink sink;
        PrintStream out(sink);
        ReportHeading(out, project, banner, title39, c.header);
        EXPECT_EQ(sink.text(), std::string(19, ' ') + title39 + " 12-22-2026\r\nPROJECT TITLE = HAMLET\r\n" +
                                   banner.first + "\r\n" + banner.second + "\r\n" + c.last_line);
    }
}

// A page ends with its 50th line, but the next heading waits for the next data line. So 50 lines
// leave a second page without heading, and only the 51st brings the heading again.
TEST(PrintOutTest, PagesAfter50LinesWithTheHeadingAgain) {
    struct Case {
        int lines;
        std::string job;
    } cases[] = {
        {0, std::string(kPageEnd)},
        {3, NumbersHeading() + NumberLines(1, 3) + std::string(kPageEnd)},
        // A full page feeds an empty one at the end: the page's form feed, then the closing one.
        {50, NumbersHeading() + NumberLines(1, 50) + std::string(kPageEnd) + std::string(kPageEnd)},
        {51, NumbersHeading() + NumberLines(1, 50) + std::string(kPageEnd) + NumbersHeading() +
                 NumberLines(51, 51) + std::string(kPageEnd)},
    };
    for (const Case& c : cases) {
        ScriptedSession session;
        ASSERT_TRUE(session.Run([&](Session& s) { PrintNumbers(s, c.lines); }));
        ASSERT_EQ(session.printer().jobs().size(), 1u) << c.lines;
        EXPECT_EQ(session.printer().jobs()[0], c.job) << c.lines;
    }
}

TEST(PrintOutTest, StopKeyEndsAfterTheLineWithTheFormFeed) {
    ScriptedSession session;
    // The key is waiting before the first line, so one of the ten numbers is printed and the loop
    // ends.
    session.Script({kStopKey});
    ASSERT_TRUE(session.Run([](Session& s) { PrintNumbers(s, 10); }));
    ASSERT_EQ(session.printer().jobs().size(), 1u);
    EXPECT_EQ(session.printer().jobs()[0], NumbersHeading() + NumberLines(1, 1) + std::string(kPageEnd));
}

TEST(PrintOutTest, WideOrNarrowAsAskedEvenWhenStopped) {
    const std::string line100(100, 'W');
    ScriptedSession session;
    session.Script({kStopKey});
    ASSERT_TRUE(session.Run([&](Session& s) {
        // Both jobs run in one session with one stop key. The wide job uses it up, so the narrow
        // one runs unstopped and wide also serves as the expected result of EndPagedLine. The 100
        // characters fit the width of 130 but break into 80 and 20 at the width of 80.
        for (bool wide : {true, false}) {
            PrintOut job(s, wide);
            EXPECT_EQ(job.out().width(), wide ? 130 : 80);
            job.out().Text(line100);
            EXPECT_EQ(job.EndPagedLine(), wide);
            job.Finish();
        }
    }));
    ASSERT_EQ(session.printer().jobs().size(), 2u);
    EXPECT_EQ(session.printer().jobs()[0], line100 + "\r\n\f\r\n");
    EXPECT_EQ(session.printer().jobs()[1],
              line100.substr(0, 80) + "\r\n" + line100.substr(80) + "\r\n\f\r\n");
}

// Stands in for the usual heading and ignores the project, the title and the column header, so any
// line of the standard heading in the job would show that it was not used.
void SecondBannerLineOnly(PrintStream& out, const Project&, const BannerLines& banner, std::string_view,
                          std::string_view) {
    out.Text(banner.second).LineEnd();
}

TEST(PrintOutTest, AHeadingOfItsOwnAndCountsOfMoreThanOneLine) {
    // Two counted lines per record page after 25 records, as a patch list does.
    ScriptedSession session;
    ASSERT_TRUE(session.Run([](Session& s) {
        PrintOut job(s);
        job.SetHeading("", "", &SecondBannerLineOnly);
        for (int n = 1; n <= 26; ++n) {
            job.StartDataLine();
            job.out().Number(n);
            // Each record prints one line but counts as two, so 25 of them make 50 and the 26th
            // starts a new page with its own heading.
            job.EndPagedLine(2);
        }
        EXPECT_EQ(job.Finish().message, "PRINTED TO MEMORY");
        // A second Finish hands over nothing more.
        job.Finish();
    }));
    ASSERT_EQ(session.printer().jobs().size(), 1u);
    std::string heading = BuildBanner().second + std::string(kCrLf);
    EXPECT_EQ(session.printer().jobs()[0], heading + NumberLines(1, 25) + std::string(kPageEnd) + heading +
                                               NumberLines(26, 26) + std::string(kPageEnd));
    // The heading redrew the first banner line on the screen.
    EXPECT_EQ(session.screen().TrimmedRow(1), BuildBanner().first);
}

TEST(AskWidePrintTest, ShowsItsLinesUnderTheTitleAndAsksYesOrNo) {
    struct Case {
        const char* answer;
        bool wide;
    } cases[] = {{"Y", true}, {"N", false}, {"", false}, {"1", true}};
    for (const Case& c : cases) {
        ScriptedSession session;
        session.Script({c.answer});
        // Starts as the opposite of the expected answer, so the check fails if the question never
        // sets it.
        bool wide = !c.wide;
        ASSERT_TRUE(session.Run([&](Session& s) {
            // The title is put on row 3 by the test itself, because the question writes its lines
            // from row 4 down.
            s.screen().PrintAt(3, 1, "UNIT LIST IN NUMBER ORDER ");
            wide = AskWidePrint(s.input);
        }));
        EXPECT_EQ(wide, c.wide) << c.answer;
        const Screen& asked = session.ScreenAt("YES OR NO? [1 or 0]?");
        EXPECT_EQ(asked.TrimmedRow(4), "IF YOUR PRINTER WILL ACCEPT A LINE WIDTH GREATER THAN 80");
        // The row is compared untrimmed over 61 characters, because its text ends with two blanks
        // that trimming would hide.
        EXPECT_EQ(asked.Row(5).substr(0, 61),
                  "CHARACTERS WIDE AND YOU WISH THIS PRINT - OUT FORMATTED FOR  ");
        EXPECT_EQ(asked.TrimmedRow(6), "A LINE WIDTH OF 130 CHARACTERS, ENTER <Y>. IF NOT, ENTER <N>");
        EXPECT_EQ(asked.TrimmedRow(7), "THE PROGRAM DOES NOT CHANGE THE FONT ON THE PRINTER.");
        EXPECT_EQ(asked.TrimmedRow(8), "YOU MUST MANUALLY CHANGE THE FONT ON YOUR PRINTER.");
        EXPECT_EQ(asked.TrimmedRow(9), "THE PROGRAM MAKES NO ATTEMPT TO DEAL WITH THE WIDE VARIETY");
        EXPECT_EQ(asked.TrimmedRow(10), "OF PRINTERS AVAILABLE AND THEIR CODES.");
    }
}

}  // namespace
}  // namespace rigbook::testing
