// The symbols that stand for instrument types on the plot: eight outlines, each open, solid or grey and
// with or without a mark inside, so that every instrument type of a project has a symbol of its own.
#pragma once

#include <string_view>

#include "plot/plot_geometry.h"
#include "plot/svg_writer.h"

namespace rigbook {

inline constexpr int kSymbolOutlines = 8;
inline constexpr int kSymbolFills = 7;
// More symbols than the instrument table has types.
inline constexpr int kDistinctSymbols = kSymbolOutlines * kSymbolFills;

// How a symbol's outline is drawn: plain, or in the colour that marks a twofer.
struct SymbolStroke {
    std::string_view colour;
    double width = 1;
};

// Draws symbol `index` (the instrument type's place in the legend) centred on a point; `radius` is the
// radius of the circle symbol, the others are drawn to look as big.
void DrawUnitSymbol(SvgWriter& svg, int index, SheetPoint centre, double radius, const SymbolStroke& stroke);

}  // namespace rigbook
