// The light plot of a project as a standalone SVG 1.1 document at true size: a named sheet, the plan at a
// drafting scale seen from the house with the centre line and the plaster line, the positions with their
// units, the focus areas, the side lists, a legend, the units not placed, and a title block with the title,
// the date, the scale and a scale bar.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/project.h"
#include "plot/plot_layout.h"
#include "plot/sheet.h"

namespace rigbook {

struct PlotDrawing {
    PlotOutcome outcome = PlotOutcome::kDrawn;
    std::string svg;                   // empty when the plot was not drawn
    Scale scale;                       // the scale drawn at
    std::optional<Scale> largest_fit;  // when the scale asked for does not fit
};

// The plot on `sheet` at `scale`, or at the fitting scale when none is given. Any project gives a sound
// document; every text from the project or the title is escaped for XML.
PlotDrawing DrawPlot(const Project& project, const Sheet& sheet, std::optional<Scale> scale,
                     std::string_view title, std::string_view date);

// The document drawn from a layout.
std::string SvgOfLayout(const Project& project, const PlotContents& contents, const PlotLayout& layout,
                        std::string_view title, std::string_view date);

// The plot on the default sheet at the fitting scale.
std::string SvgPlot(const Project& project, std::string_view title, std::string_view date);

}  // namespace rigbook
