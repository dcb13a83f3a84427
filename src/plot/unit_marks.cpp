// Drawing one unit, its stand-out marks and a focus cross.
#include "plot/unit_marks.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace rigbook {

namespace {

constexpr double kPlainStrokeWidth = 1;
constexpr double kTwoferStrokeWidth = 1.8;
constexpr std::string_view kHaloFill = "#ffd6d6";
constexpr double kHaloRadius = 1.8;  // times the symbol's radius
constexpr double kHaloStrokeWidth = 1.5;
constexpr std::string_view kLabelColour = "#333333";

constexpr double kNumberFontSize = 9;
constexpr double kNumberBaseline = -8;  // above the symbol's centre
constexpr double kSmallFontSize = 6.5;
constexpr double kCircuitBaseline = 13;
constexpr double kSmallLineStep = 7;
constexpr double kQuarterTurn = -90;

constexpr double kLinkWidth = 1.2;
constexpr std::string_view kLinkDashes = "3 2";
constexpr double kLinkBow = 0.25;  // of the link's length
constexpr double kLeastLinkBow = 8;
constexpr double kShortestLink = 0.5;

constexpr double kCrossArm = 5;
constexpr double kCrossWidth = 1.2;
constexpr double kFocusFontSize = 9;
constexpr double kFocusLabelX = 7;
constexpr double kFocusLabelY = -4;
constexpr std::string_view kItalic = "italic";

}  // namespace

SymbolStroke StrokeFor(UnitEmphasis emphasis) {
    if (emphasis.twofer) return {kTwoferColour, kTwoferStrokeWidth};
    return {kInk, kPlainStrokeWidth};
}

std::string NumberColourFor(UnitEmphasis emphasis) {
    return std::string(emphasis.warning ? kWarningColour : kInk);
}

void DrawWarningHalo(SvgWriter& svg, SheetPoint centre, double symbol_radius) {
    svg.Element("circle", {{"cx", SvgNumber(centre.x)},
                           {"cy", SvgNumber(centre.y)},
                           {"r", SvgNumber(symbol_radius * kHaloRadius)},
                           {"fill", kHaloFill},
                           {"stroke", kWarningColour},
                           {"stroke-width", SvgNumber(kHaloStrokeWidth)}});
}

void DrawPlanUnit(SvgWriter& svg, SheetPoint centre, int symbol, const UnitLabel& label,
                  UnitEmphasis emphasis, bool along_upstage) {
    if (emphasis.warning) DrawWarningHalo(svg, centre, kPlanSymbolRadius);
    DrawUnitSymbol(svg, symbol, centre, kPlanSymbolRadius, StrokeFor(emphasis));
    if (along_upstage) {
        svg.Start("g", {{"transform", "rotate(" + SvgNumber(kQuarterTurn) + " " + SvgNumber(centre.x) + " " +
                                          SvgNumber(centre.y) + ")"}});
    }
    svg.TextElement("text",
                    {{"x", SvgNumber(centre.x)},
                     {"y", SvgNumber(centre.y + kNumberBaseline)},
                     {"font-size", SvgNumber(kNumberFontSize)},
                     {"font-weight", kBold},
                     {"text-anchor", kMiddle},
                     {"fill", NumberColourFor(emphasis)}},
                    label.number);
    double baseline = centre.y + kCircuitBaseline;
    svg.Start("g",
              {{"font-size", SvgNumber(kSmallFontSize)}, {"text-anchor", kMiddle}, {"fill", kLabelColour}});
    for (const std::string* text : {&label.circuit, &label.dimmer, &label.colour}) {
        if (!text->empty())
            svg.TextElement("text", {{"x", SvgNumber(centre.x)}, {"y", SvgNumber(baseline)}}, *text);
        baseline += kSmallLineStep;
    }
    svg.End();
    if (along_upstage) svg.End();
}

void DrawTwoferLink(SvgWriter& svg, SheetPoint from, SheetPoint to) {
    // Taken from left to right (or up the sheet), the bow on the left of the way lies above it.
    if (to.x < from.x || (to.x == from.x && to.y > from.y)) std::swap(from, to);
    double dx = to.x - from.x;
    double dy = to.y - from.y;
    double length = std::hypot(dx, dy);
    if (!(length >= kShortestLink)) return;
    double bow = std::max(kLeastLinkBow, length * kLinkBow);
    SheetPoint control = {(from.x + to.x) / 2 + dy / length * bow, (from.y + to.y) / 2 - dx / length * bow};
    svg.Element("path",
                {{"d", "M " + SvgNumber(from.x) + " " + SvgNumber(from.y) + " Q " + SvgNumber(control.x) +
                           " " + SvgNumber(control.y) + " " + SvgNumber(to.x) + " " + SvgNumber(to.y)},
                 {"fill", "none"},
                 {"stroke", kTwoferColour},
                 {"stroke-width", SvgNumber(kLinkWidth)},
                 {"stroke-dasharray", kLinkDashes}});
}

void DrawFocusCross(SvgWriter& svg, SheetPoint centre, std::string_view name) {
    svg.Start("g", {{"stroke", kFocusColour}, {"stroke-width", SvgNumber(kCrossWidth)}});
    for (double slope : {1.0, -1.0}) {
        svg.Element("line", {{"x1", SvgNumber(centre.x - kCrossArm)},
                             {"y1", SvgNumber(centre.y - kCrossArm * slope)},
                             {"x2", SvgNumber(centre.x + kCrossArm)},
                             {"y2", SvgNumber(centre.y + kCrossArm * slope)}});
    }
    svg.End();
    if (name.empty()) return;
    svg.TextElement("text",
                    {{"x", SvgNumber(centre.x + kFocusLabelX)},
                     {"y", SvgNumber(centre.y + kFocusLabelY)},
                     {"font-size", SvgNumber(kFocusFontSize)},
                     {"font-style", kItalic},
                     {"fill", kFocusColour}},
                    name);
}

}  // namespace rigbook
