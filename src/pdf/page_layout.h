// How a job's pages are set on paper: the sheet and its way round, the size of the monospaced type, the
// lines a sheet holds and the footer below them. Pure arithmetic, so that the rules can be checked case
// by case.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rigbook {

enum class Paper { kLetter, kA4 };

// "letter" or "a4"; nothing for another word.
std::optional<Paper> PaperNamed(std::string_view word);

// The sheet in points (1/72 in), portrait.
struct PaperSize {
    double width = 0;
    double height = 0;
};
PaperSize PaperSizeOf(Paper paper);

inline constexpr double kPointsPerInch = 72;
inline constexpr double kPointsPerMillimetre = kPointsPerInch / 25.4;
// Half an inch of paper is left on every side.
inline constexpr double kPageMargin = kPointsPerInch / 2;
inline constexpr double kLargestTypeSize = 10;
inline constexpr double kSmallestTypeSize = 7;
// A printer page holds 66 lines (six to the inch on an 11-inch sheet); the type is made small enough to
// take them, and the lines are set as a line printer sets them, one type size apart.
inline constexpr int kPrinterPageLines = 66;
// Below the text: an empty line, then the footer.
inline constexpr int kFooterLines = 2;
// The footer's type against the text's.
inline constexpr double kFooterTypeRatio = 0.8;

struct JobLayout {
    double page_width = 0;  // points: the sheet as it lies, landscape for a wide job
    double page_height = 0;
    double type_size = 0;     // points
    double column_width = 0;  // points: one character's advance
    int lines_per_sheet = 0;  // text lines above the footer
    int footer_columns = 0;   // characters of the footer's type across the text's width
    bool landscape = false;
};

// The layout of a job whose widest line is this many columns, for a font whose advance is this fraction
// of its size. A job with a line past 80 columns is a 130-column job and goes on landscape paper. The type
// is the largest, up to 10 pt, at which the widest line and 66 lines (with the footer) fit within the
// margins, and never below 7 pt; a sheet then holds as many lines as fit, and a longer page goes on over
// further sheets.
JobLayout LayOutJob(Paper paper, int widest_line, double advance_per_point);

// The footer of a sheet, as wide as the columns: the project title and the print-out's title at the left,
// "PAGE n OF m" at the right. Titles too long for the room are cut, never run into the page number.
std::string FooterLine(std::string_view project_title, std::string_view print_out_title, int page, int pages,
                       int columns);

}  // namespace rigbook
