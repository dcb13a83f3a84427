// The all-errors test on the screen and the printer.
#include "check/error_check.h"

#include <array>
#include <string_view>

#include "reports/print_out.h"
#include "reports/reports.h"
#include "ui/banner.h"
#include "ui/screen_sink.h"

namespace rigbook {

namespace {

constexpr std::string_view kTitle = kAllErrorsTitle;
constexpr int kTitleRow = 3;
constexpr int kQuestionRow = 4;
constexpr std::array<std::string_view, 2> kPrinterQuestion = {
    "DO YOU WISH TO SEND THIS TO THE PRINTER",
    "AS WELL AS TO THE SCREEN?",
};
constexpr std::array<std::string_view, 3> kThreeferQuestion = {
    "DO YOU WISH TO SHOW THREEFER'S ON THE PRINT-OUT?",
    "WHAT LOOKS LIKE A THREEFER TO THE PROGRAM COULD ACUALLY BE ",
    "A TWOFER ERROR.",
};
constexpr std::string_view kGoOnPrompt = "ANY KEY TO GO ON";

}  // namespace

void WriteFinding(PrintStream& out, const ErrorFinding& finding) {
    const FindingParts parts = PartsOf(finding);
    out.Text(parts.words);
    bool first = true;
    for (const FindingNumber& number : parts.numbers()) {
        if (!first) out.NextZone();
        first = false;
        if (!number.caption.empty()) out.Text(number.caption);
        out.Number(number.value);
    }
    out.LineEnd();
}

namespace {

// The printed job: the two banner lines and the title (no date or project title), then the findings.
void PrintFindings(PrintOut& job, const BannerLines& banner, const std::vector<ErrorFinding>& findings) {
    job.out().Text(banner.first).LineEnd().Text(banner.second).LineEnd().Text(kTitle).LineEnd();
    for (const ErrorFinding& finding : findings) WriteFinding(job.out(), finding);
}

}  // namespace

void PrintAllErrors(Session& session, const ReportAnswers& answers) {
    session.printer.NamePrintOut(kTitle);
    PrintOut job(session);
    PrintFindings(job, BuildBanner(), FindAllErrors(session.project, answers.show_threefers));
    job.Finish();
}

void RunAllErrorsTest(Session& session) {
    Screen& screen = session.screen();
    Input& input = session.input;
    screen.Clear();
    BannerLines banner = ShowBanner(screen);
    screen.PrintAt(kTitleRow, 1, kTitle);

    int row = kQuestionRow;
    for (std::string_view line : kPrinterQuestion) screen.PrintAt(row++, 1, line);
    screen.LineEnd();
    bool to_printer = input.ReadYesNo();

    row = kQuestionRow;
    for (std::string_view line : kThreeferQuestion) screen.PrintAt(row++, 1, line);
    screen.LineEnd();
    bool show_threefers = input.ReadYesNo();

    // The answer left the cursor on row 24: each finding is written there and its line end scrolls the
    // screen up, the soft-key line staying in place.
    ScreenSink screen_sink(screen);
    PrintStream screen_lines(screen_sink);
    std::vector<ErrorFinding> findings = FindAllErrors(session.project, show_threefers);
    for (const ErrorFinding& finding : findings) WriteFinding(screen_lines, finding);
    // The job goes to the printer before the closing prompt, so that the screen can tell where it went.
    if (to_printer) {
        session.printer.NamePrintOut(kTitle);
        PrintOut job(session);
        PrintFindings(job, banner, findings);
        PrintResult result = job.Finish();
        screen_lines.Text(result.message).LineEnd();
    }
    // The prompt is written on row 23: one more line up keeps the newest line above it readable.
    if (to_printer || !findings.empty()) screen_lines.LineEnd();
    input.ShowKeysAndReadAnswer(kGoOnPrompt);
}

}  // namespace rigbook
