// The column beside the plan: the legend (the instrument types with their symbols and a key to the marks),
// the box of units not placed, and the title block with the project title, the date and the scale bar.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/project.h"
#include "plot/plot_contents.h"
#include "plot/plot_geometry.h"
#include "plot/svg_writer.h"

namespace rigbook {

// How the column is laid out: its texts broken into lines, and the height of each of its boxes.
struct SheetColumn {
    std::vector<std::string> title_lines;
    std::vector<std::string> not_placed_lines;
    double legend_height = 0;
    double not_placed_height = 0;  // 0 when every unit is placed: the box is left out
    double title_block_height = 0;
    // The boxes one under the other with the gaps between them.
    double height() const;
};

SheetColumn LayoutSheetColumn(const PlotContents& contents, std::string_view title);

// Draws the column in its area: the legend at the top, the units not placed under it, the title block at
// the bottom. `scale` is the plan's, in sheet units per foot, for the scale bar.
void DrawSheetColumn(SvgWriter& svg, const Project& project, const PlotContents& contents,
                     const SheetColumn& column, const SheetArea& area, double scale, std::string_view date);

// A text broken at blanks into lines of at most `width` characters (a word longer than that is cut); runs of
// blanks count as one. Characters are counted, not bytes, so a line never ends inside a UTF-8 character.
std::vector<std::string> WrapWords(std::string_view text, size_t width);

}  // namespace rigbook
