// What every print-out shares before its lines: the heading block and the question that offers 130 columns.
#pragma once

#include <string_view>

#include "model/project.h"
#include "text/print_stream.h"
#include "ui/banner.h"
#include "ui/input.h"

namespace rigbook {

inline constexpr int kReportTitleColumn = 20;
inline constexpr int kReportDateColumn = 60;

// The heading block: the report title at column 20 with the date at column 60, the project title, the two
// banner lines, and the column header (left out when empty).
void ReportHeading(PrintStream& out, const Project& project, const BannerLines& banner,
                   std::string_view title, std::string_view column_header);

// The heading of a print-out that has only its title line: the title at column 20 and the date at
// column 60 (the column header is not printed).
void TitleLineHeading(PrintStream& out, const Project& project, const BannerLines& banner,
                      std::string_view title, std::string_view column_header);

// The heading of the positions listing: the title alone on its line; the project title and the two banner
// lines, each after an empty line; an empty line; then the column header placed at column 20 and the date
// at column 60, where a header too long for its place starts a line of its own.
void PositionListingHeading(PrintStream& out, const Project& project, const BannerLines& banner,
                            std::string_view title, std::string_view column_header);

// The heading of the focus-area listing: the title line of the standard block; the project title, the two
// banner lines and the column header, each after an empty line.
void FocusAreaListingHeading(PrintStream& out, const Project& project, const BannerLines& banner,
                             std::string_view title, std::string_view column_header);

// The heading of a hanging list, which has no project-title line: the title at column 20 and the date at
// column 60, the two banner lines, the column header and an empty line.
void HangingListHeading(PrintStream& out, const Project& project, const BannerLines& banner,
                        std::string_view title, std::string_view column_header);

// Shows the seven lines that offer a 130-column print-out from first_row down (the row under the report's
// screen title), then asks yes or no; true for a wide print-out.
bool AskWidePrint(Input& input, int first_row = 4);

}  // namespace rigbook
