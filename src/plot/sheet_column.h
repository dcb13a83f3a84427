// The column beside the plan: the legend (the instrument types with their symbols, counts and watts, and a
// key to the marks), the box of units not placed, and the title block with the project title, the date,
// the sheet, the scale in the trade's words and a scale bar of true length.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/project.h"
#include "plot/plot_contents.h"
#include "plot/plot_layout.h"
#include "plot/svg_writer.h"

namespace rigbook {

void DrawSheetColumn(SvgWriter& svg, const Project& project, const PlotContents& contents,
                     const PlotLayout& layout, std::string_view date);

// The scale bar's unit: feet on a sheet measured in inches, metres on a metric one.
struct ScaleBar {
    double step = 1;         // in the bar's unit
    double step_points = 1;  // one step's length on the sheet
    std::string_view caption;
};
ScaleBar ScaleBarOf(const PlotLayout& layout);

// A text broken at blanks into lines of at most `width` characters (a word longer than that is cut); runs of
// blanks count as one. Characters are counted, not bytes, so a line never ends inside a UTF-8 character.
std::vector<std::string> WrapWords(std::string_view text, size_t width);

}  // namespace rigbook
