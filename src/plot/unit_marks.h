// A unit as the light plot draws it, on the plan and in the legend's key alike: the symbol of its instrument
// type, its number, its circuit, dimmer and colour in small text, the halo of a unit with a warning, the
// outline and the link of a twofered unit.
#pragma once

#include <string>
#include <string_view>

#include "plot/plot_geometry.h"
#include "plot/svg_writer.h"
#include "plot/unit_symbol.h"

namespace rigbook {

inline constexpr std::string_view kInk = "#000000";
inline constexpr std::string_view kPaper = "#ffffff";
inline constexpr std::string_view kWarningColour = "#d00000";
inline constexpr std::string_view kTwoferColour = "#0050d0";
inline constexpr std::string_view kFocusColour = "#1f7a1f";
inline constexpr std::string_view kBold = "bold";
inline constexpr std::string_view kMiddle = "middle";
inline constexpr std::string_view kEnd = "end";

// The words that say which number is which, in the legend's key and over the lists of vertical positions.
inline constexpr std::string_view kUnitWord = "UNIT";
inline constexpr std::string_view kCircuitWord = "CIRC";
inline constexpr std::string_view kDimmerWord = "DIMR";
inline constexpr std::string_view kColourWord = "COLOR";

inline constexpr double kPlanSymbolRadius = 5;
inline constexpr double kListSymbolRadius = 3.5;

// How a unit stands out: a twofer partner, and error-check findings that name it.
struct UnitEmphasis {
    bool twofer = false;
    bool warning = false;
};

// The texts beside a unit's symbol; an empty text leaves its place blank.
struct UnitLabel {
    std::string number;
    std::string circuit;
    std::string dimmer;
    std::string colour;
};

// The outline of a unit's symbol: thicker and in the twofer colour for a twofered unit.
SymbolStroke StrokeFor(UnitEmphasis emphasis);

// The text colour of a unit's number: the warning colour for a unit with a warning.
std::string NumberColourFor(UnitEmphasis emphasis);

// The halo drawn behind the symbol of a unit with a warning.
void DrawWarningHalo(SvgWriter& svg, SheetPoint centre, double symbol_radius);

// A unit on the plan: halo, symbol, the number above it and circuit, dimmer and colour below. On a position
// that runs up and down stage the texts are turned to read along the position.
void DrawPlanUnit(SvgWriter& svg, SheetPoint centre, int symbol, const UnitLabel& label,
                  UnitEmphasis emphasis, bool along_upstage);

// The arc that joins two twofered units, bowed upward (to the left when it runs straight up the sheet) so
// that it clears the position line; nothing when the two stand on one point.
void DrawTwoferLink(SvgWriter& svg, SheetPoint from, SheetPoint to);

// A focus area's mark: a cross and its name, if it has one.
void DrawFocusCross(SvgWriter& svg, SheetPoint centre, std::string_view name);

}  // namespace rigbook
