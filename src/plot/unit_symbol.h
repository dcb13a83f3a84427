// The symbols that stand for instrument types: the type's name chooses the family a designer knows
// (ellipsoidal with its beam angle, fresnel, PAR, strip or cyc light, follow spot, or a plain round mark for
// any other), and the types of one family are told apart by a fill and a mark inside. Each symbol is drawn
// around the point (0, 0) of its group with its front pointing the way the unit points.
#pragma once

#include <string_view>

#include "plot/box.h"
#include "plot/svg_writer.h"

namespace rigbook {

enum class SymbolFamily { kEllipsoidal, kFresnel, kPar, kStrip, kFollowSpot, kOther };

// Which way the front of a symbol points on the sheet.
enum class Facing { kUp, kRight, kDown, kLeft };

// The family an instrument type's name names, read without regard to case.
SymbolFamily FamilyOfName(std::string_view name);

// The beam angle in whole degrees a name gives ("S4 26 DEG", "19DEG", "36°", "S4-50"); 0 when it gives none.
int BeamAngleOfName(std::string_view name);

// Fills and marks: three fills, six marks, and an inner outline for the later ones, so that fifty types of
// one family still each look their own.
inline constexpr int kSymbolVariants = 54;

struct InstrumentSymbol {
    SymbolFamily family = SymbolFamily::kOther;
    int variant = 0;     // the type's place among the drawn types of its family
    int beam_angle = 0;  // shown inside an ellipsoidal's body
};

// How a symbol's outline is drawn: plain, or thicker in the colour that marks a twofer.
struct SymbolStroke {
    std::string_view colour;
    double width = 1;
};

// The box the symbol covers around its centre, facing as given.
Box SymbolBox(SymbolFamily family, Facing facing);

// Draws the symbol around (0, 0), scaled by `scale` (1 on the plan, smaller in the lists).
void DrawUnitSymbol(SvgWriter& svg, const InstrumentSymbol& symbol, Facing facing, const SymbolStroke& stroke,
                    double scale = 1);

}  // namespace rigbook
