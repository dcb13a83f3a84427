// The heading block of the print-outs and the wide print-out question.
#include "reports/report_heading.h"

#include <array>

namespace rigbook {

namespace {

// Builds the heading blocks of the print-outs on a PrintStream, and asks on the screen whether a
// print-out should be wide. The heading functions take one parameter list, so a caller can
// exchange one for another even where an argument goes unused. ReportHeading, HangingListHeading
// and FocusAreaListingHeading begin with TitleLineHeading and differ in what they put below it.
// Each heading ends its last line, so data can follow at the start of a line.
constexpr std::array<std::string_view, 7> kWidePrintLines = {
    "IF YOUR PRINTER WILL ACCEPT A LINE WIDTH GREATER THAN 80",
    "CHARACTERS WIDE AND YOU WISH THIS PRINT - OUT FORMATTED FOR ",
    "A LINE WIDTH OF 130 CHARACTERS, ENTER <Y>. IF NOT, ENTER <N>",
    "THE PROGRAM DOES NOT CHANGE THE FONT ON THE PRINTER.",
    "YOU MUST MANUALLY CHANGE THE FONT ON YOUR PRINTER.",
    "THE PROGRAM MAKES NO ATTEMPT TO DEAL WITH THE WIDE VARIETY",
    "OF PRINTERS AVAILABLE AND THEIR CODES.",
};

// The project title and the banner lines of the venue listings, each after an empty line, and the empty
// line that comes before their column header.
void SpacedTitleAndBanner(PrintStream& out, const Project& project, const BannerLines& banner) {
    // The leading LineEnd gives an empty line only because both callers have already ended the
    // line before it.
    out.LineEnd().Text(project.title).LineEnd();
    out.LineEnd().Text(banner.first).LineEnd();
    out.LineEnd().Text(banner.second).LineEnd();
    out.LineEnd();
}

// The two banner lines and the column header (left out when empty) under a heading's first lines.
void BannerAndColumnHeader(PrintStream& out, const BannerLines& banner, std::string_view column_header) {
    out.Text(banner.first).LineEnd();
    out.Text(banner.second).LineEnd();
    // Without this test an empty header would still print its line end and leave a blank line
    // under the banner.
    if (!column_header.empty()) out.Text(column_header).LineEnd();
}

}  // namespace

void TitleLineHeading(PrintStream& out, const Project& project, const BannerLines&, std::string_view title,
                      std::string_view) {
    // The title has columns 20 to 59 before the date: a title of 26 characters ends at column 45.
    out.Column(kReportTitleColumn).Text(title).Column(kReportDateColumn).Text(project.date).LineEnd();
}

void ReportHeading(PrintStream& out, const Project& project, const BannerLines& banner,
                   std::string_view title, std::string_view column_header) {
    TitleLineHeading(out, project, banner, title, column_header);
    out.Text(project.title).LineEnd();
    BannerAndColumnHeader(out, banner, column_header);
}

void HangingListHeading(PrintStream& out, const Project& project, const BannerLines& banner,
                        std::string_view title, std::string_view column_header) {
    TitleLineHeading(out, project, banner, title, column_header);
    BannerAndColumnHeader(out, banner, column_header);
    // The line above is already ended, so this adds the empty line before the list.
    out.LineEnd();
}

void PositionListingHeading(PrintStream& out, const Project& project, const BannerLines& banner,
                            std::string_view title, std::string_view column_header) {
    out.Text(title).LineEnd();
    SpacedTitleAndBanner(out, project, banner);
    out.Column(kReportTitleColumn).Text(column_header).Column(kReportDateColumn).Text(project.date).LineEnd();
}

void FocusAreaListingHeading(PrintStream& out, const Project& project, const BannerLines& banner,
                             std::string_view title, std::string_view column_header) {
    TitleLineHeading(out, project, banner, title, column_header);
    SpacedTitleAndBanner(out, project, banner);
    out.Text(column_header).LineEnd();
}

bool AskWidePrint(Input& input, int first_row) {
    Screen& screen = input.screen();
    int row = first_row;
    // With first_row 4 the seven lines fill rows 4 to 10.
    for (std::string_view line : kWidePrintLines) screen.PrintAt(row++, 1, line);
    screen.LineEnd();
    return input.ReadYesNo();
}

}  // namespace rigbook
