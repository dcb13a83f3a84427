// A unit as the light plot draws it, on the plan, in a side list and in the legend's key alike: its group
// at the symbol's centre, the halo of a unit with a warning, its symbol, and its texts; the link of a
// twofered pair and the cross of a focus area.
#pragma once

#include <string>
#include <string_view>

#include "plot/plot_geometry.h"
#include "plot/plot_layout.h"
#include "plot/svg_writer.h"
#include "plot/unit_symbol.h"

namespace rigbook {

// The words that say which number is which, in the legend's key and over the side lists.
inline constexpr std::string_view kUnitWord = "UNIT";
inline constexpr std::string_view kCircuitWord = "CIRC";
inline constexpr std::string_view kDimmerWord = "DIMR";
inline constexpr std::string_view kColourWord = "COLOR";

// How a unit stands out: a twofer partner, and error-check findings that name it.
struct UnitEmphasis {
    bool twofer = false;
    bool warning = false;
};

// The outline of a unit's symbol: thicker and in the twofer colour for a twofered unit.
SymbolStroke StrokeFor(UnitEmphasis emphasis);

// The colour of a unit's number: the warning colour for a unit with a warning.
std::string_view NumberColourFor(UnitEmphasis emphasis);

// The halo drawn behind the symbol of a unit with a warning, around (0, 0) of the unit's group.
void DrawWarningHalo(SvgWriter& svg, double scale);

// The group of a unit, at its symbol's centre: its id when the unit itself stands here, the findings that
// name it as its tooltip, then its halo and its symbol. The caller adds its texts and ends the group.
void StartUnitGroup(SvgWriter& svg, int unit, bool with_id, SheetPoint centre, std::string_view findings);
void DrawUnitSign(SvgWriter& svg, const InstrumentSymbol& symbol, Facing facing, UnitEmphasis emphasis,
                  double scale);

// A unit's texts on the plan, inside its group at `centre`: the number and the circuit, dimmer and colour
// in their placed boxes, each joined by a leader line to the symbol when it stands away from it.
void DrawPlanLabels(SvgWriter& svg, SheetPoint centre, const UnitTexts& texts, const PlanUnit& mark,
                    UnitEmphasis emphasis);

// The arc that joins two twofered units, bowed to one side so that it clears the position line; nothing
// when the two stand on one point.
void DrawTwoferLink(SvgWriter& svg, SheetPoint from, SheetPoint to);

// A focus area's mark: a cross, and its name in its placed box.
void DrawFocusCross(SvgWriter& svg, SheetPoint centre);

// A leader line along the middle of its strip.
void DrawLeader(SvgWriter& svg, const Box& strip, double dx = 0, double dy = 0);

}  // namespace rigbook
