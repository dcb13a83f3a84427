// The light plot of a project as a standalone SVG 1.1 document: the plan seen from the house with the
// centre line and the plaster line, the positions with their units, the focus areas, a legend, the units not
// placed, and a title block with the title, the date and a scale bar in feet.
#pragma once

#include <string>
#include <string_view>

#include "model/project.h"

namespace rigbook {

// The whole document. Any project gives a sound one: the view fits whatever distances it holds, and every
// text from the project or the title is escaped for XML.
std::string SvgPlot(const Project& project, std::string_view title, std::string_view date);

}  // namespace rigbook
