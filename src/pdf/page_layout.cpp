// The rules of type size, sheets and footer.
#include "pdf/page_layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "text/print_stream.h"

namespace rigbook {

namespace {

// Turns a job's widest line and the font's advance into a sheet size, a type size and line counts,
// and builds footer text to a given width. LayOutJob settles the orientation first, because the
// text area, the type size and both counts follow from it. The footer_columns it works out is the
// width FooterLine is meant to be given. Nothing here draws or keeps state.
constexpr std::string_view kLetterWord = "letter";
constexpr std::string_view kA4Word = "a4";
constexpr PaperSize kLetter = {8.5 * kPointsPerInch, 11 * kPointsPerInch};
constexpr PaperSize kA4 = {210 * kPointsPerMillimetre, 297 * kPointsPerMillimetre};

constexpr std::string_view kPage = "PAGE ";
constexpr std::string_view kOf = " OF ";
constexpr std::string_view kTitleGap = "   ";
// Lines that fit exactly must not be lost to the last bit of a floating-point division.
constexpr double kFitTolerance = 1e-9;

}  // namespace

std::optional<Paper> PaperNamed(std::string_view word) {
    if (word == kLetterWord) return Paper::kLetter;
    if (word == kA4Word) return Paper::kA4;
    return std::nullopt;
}

PaperSize PaperSizeOf(Paper paper) {
    return paper == Paper::kA4 ? kA4 : kLetter;
}

JobLayout LayOutJob(Paper paper, int widest_line, double advance_per_point) {
    JobLayout layout;
    const PaperSize sheet = PaperSizeOf(paper);
    layout.landscape = widest_line > PrintStream::kNarrowWidth;
    layout.page_width = layout.landscape ? sheet.height : sheet.width;
    layout.page_height = layout.landscape ? sheet.width : sheet.height;
    const double text_width = layout.page_width - 2 * kPageMargin;
    const double text_height = layout.page_height - 2 * kPageMargin;
    const double for_width = text_width / (std::max(widest_line, 1) * advance_per_point);
    const double for_lines = text_height / (kPrinterPageLines + kFooterLines);
    // The lower limit is applied last, so it wins over both fits. Letter with 80 columns: the
    // width allows 11.2 pt and the height 10.6, so the upper limit gives 10. Letter with 130
    // columns lies landscape: 9.2 by width, 540 / 68 = 7.94 by height, so 7.94.
    layout.type_size = std::max(kSmallestTypeSize, std::min({kLargestTypeSize, for_width, for_lines}));
    layout.column_width = layout.type_size * advance_per_point;
    // When the height set the type size this quotient is 68, but division may land a hair below it
    // and floor would then lose a line. 68 less the 2 footer lines leaves a printer page's 66.
    const int lines = static_cast<int>(std::floor(text_height / layout.type_size + kFitTolerance));
    layout.lines_per_sheet = std::max(1, lines - kFooterLines);
    layout.footer_columns =
        static_cast<int>(std::floor(text_width / (layout.column_width * kFooterTypeRatio) + kFitTolerance));
    return layout;
}

std::string FooterLine(std::string_view project_title, std::string_view print_out_title, int page, int pages,
                       int columns) {
    const std::string number =
        std::string(kPage) + std::to_string(page) + std::string(kOf) + std::to_string(pages);
    std::string titles = std::string(project_title) + std::string(kTitleGap) + std::string(print_out_title);
    const size_t room = static_cast<size_t>(std::max(columns, 0));
    // At least one blank always parts the titles from the page number.
    const size_t title_room = room > number.size() + 1 ? room - number.size() - 1 : 0;
    if (titles.size() > title_room) titles.resize(title_room);
    while (!titles.empty() && titles.back() == ' ') titles.pop_back();
    const size_t used = titles.size() + number.size();
    // The gap pushes the number to the right edge: 20 characters of titles and "PAGE 3 OF 12" in
    // 40 columns get 8 blanks. Without room for titles the number still stands whole, even if
    // wider than the columns.
    const size_t gap = room > used ? room - used : (titles.empty() ? 0 : 1);
    return titles + std::string(gap, ' ') + number;
}

}  // namespace rigbook
