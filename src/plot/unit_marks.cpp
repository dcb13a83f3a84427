// Drawing one unit, its stand-out marks, a twofer link and a focus cross.
#include "plot/unit_marks.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "plot/palette.h"

namespace rigbook {

namespace {

// The prefix also makes the id a valid XML name, which may not begin with a digit: unit 12 becomes
// "unit-12".
constexpr std::string_view kUnitIdPrefix = "unit-";
constexpr double kPlainStrokeWidth = 0.8;
constexpr double kTwoferStrokeWidth = 1.6;
constexpr double kHaloRadius = 8.5;
constexpr double kHaloStrokeWidth = 1.2;
constexpr double kLeaderLine = 0.4;

constexpr double kLinkWidth = 1;
constexpr std::string_view kLinkDashes = "3 2";
constexpr double kLinkBow = 0.25;  // of the link's length
// Takes over for links shorter than 32, where a quarter of the length would be less than 8.
constexpr double kLeastLinkBow = 8;
constexpr double kShortestLink = 0.5;

constexpr double kCrossArm = 5;
constexpr double kCrossWidth = 1.2;

}  // namespace

// Only the twofer flag counts here. A warning shows in the halo and the number's colour, so a unit
// with both still shows both.
SymbolStroke StrokeFor(UnitEmphasis emphasis) {
    if (emphasis.twofer) return {palette::kTwofer, kTwoferStrokeWidth};
    return {palette::kInk, kPlainStrokeWidth};
}

std::string_view NumberColourFor(UnitEmphasis emphasis) {
    return emphasis.warning ? palette::kWarning : palette::kInk;
}

void DrawWarningHalo(SvgWriter& svg, double scale) {
    // The radius follows the scale while the line width stays the same at every scale.
    svg.Circle(0, 0, kHaloRadius * scale, {palette::kWarningHalo, {palette::kWarning, kHaloStrokeWidth}});
}

// Leaves the group open, and everything drawn until the caller's End is placed relative to the
// symbol's centre. Pass with_id as false for a repeat of a unit, since an id must be unique in the
// document.
void StartUnitGroup(SvgWriter& svg, int unit, bool with_id, SheetPoint centre, std::string_view findings) {
    svg.StartGroup(with_id ? std::string(kUnitIdPrefix) + std::to_string(unit) : std::string(),
                   Translate(centre.x, centre.y));
    // Comes before any shape, as SVG wants a title to be its parent's first child.
    if (!findings.empty()) svg.Title(findings);
}

void DrawUnitSign(SvgWriter& svg, const InstrumentSymbol& symbol, Facing facing, UnitEmphasis emphasis,
                  double scale) {
    // Drawn first because SVG paints in document order, and a later halo would cover the symbol.
    if (emphasis.warning) DrawWarningHalo(svg, scale);
    DrawUnitSymbol(svg, symbol, facing, StrokeFor(emphasis), scale);
}

void DrawLeader(SvgWriter& svg, const Box& strip, double dx, double dy) {
    Box line = strip.Moved(dx, dy);
    // The strip's longer side gives the line its direction; a square strip gets a horizontal line.
    if (line.width() < line.height()) {
        svg.Line(line.centre_x(), line.top, line.centre_x(), line.bottom, {palette::kFrame, kLeaderLine});
    } else {
        svg.Line(line.left, line.centre_y(), line.right, line.centre_y(), {palette::kFrame, kLeaderLine});
    }
}

void DrawPlanLabels(SvgWriter& svg, SheetPoint centre, const UnitTexts& texts, const PlanUnit& mark,
                    UnitEmphasis emphasis) {
    // The placed boxes are in sheet coordinates but the group is already moved to the centre, so
    // the centre is taken off again: with the centre at x 200, a box starting at 190 starts at -10
    // here.
    double dx = -centre.x;
    double dy = -centre.y;
    if (mark.number) {
        const Box box = mark.number->box.Moved(dx, dy);
        if (mark.number->leader) DrawLeader(svg, *mark.number->leader, dx, dy);
        svg.Text(box.centre_x(), box.top + BaselineDrop(kUnitNumberStyle), texts.number,
                 {kUnitNumberStyle, TextAnchor::kMiddle, NumberColourFor(emphasis)});
    }
    if (mark.info) {
        const Box box = mark.info->box.Moved(dx, dy);
        if (mark.info->leader) DrawLeader(svg, *mark.info->leader, dx, dy);
        svg.StartTextGroup({kUnitInfoStyle, TextAnchor::kMiddle, palette::kSoftInk});
        double top = box.top;
        for (const std::string& line : texts.info) {
            if (!line.empty())
                svg.Text(box.centre_x(), top + BaselineDrop(kUnitInfoStyle), line, {{kUnitInfoStyle.size}});
            // An empty line still moves down, which keeps each of the other lines at its own
            // height in the box.
            top += LineHeight(kUnitInfoStyle);
        }
        svg.End();
    }
}

void DrawTwoferLink(SvgWriter& svg, SheetPoint from, SheetPoint to) {
    // Taken from left to right (or up the sheet), the bow on the left of the way lies above it.
    if (to.x < from.x || (to.x == from.x && to.y > from.y)) std::swap(from, to);
    double dx = to.x - from.x;
    double dy = to.y - from.y;
    double length = std::hypot(dx, dy);
    // Guards the divisions by length below; written as a negation so that a NaN length is turned
    // away too.
    if (!(length >= kShortestLink)) return;
    double bow = std::max(kLeastLinkBow, length * kLinkBow);
    // The control point stands off the midpoint at a right angle to the link. From (0, 0) to (100,
    // 0) the bow is 25 and the control point (50, -25), above the line as y grows downwards; the
    // curve itself rises half as far, 12.5.
    SheetPoint control = {(from.x + to.x) / 2 + dy / length * bow, (from.y + to.y) / 2 - dx / length * bow};
    svg.Path("M " + SvgNumber(from.x) + " " + SvgNumber(from.y) + " Q " + SvgNumber(control.x) + " " +
                 SvgNumber(control.y) + " " + SvgNumber(to.x) + " " + SvgNumber(to.y),
             {"none", {palette::kTwofer, kLinkWidth, kLinkDashes}});
}

void DrawFocusCross(SvgWriter& svg, SheetPoint centre) {
    Stroke stroke = {palette::kFocus, kCrossWidth};
    svg.Line(centre.x - kCrossArm, centre.y - kCrossArm, centre.x + kCrossArm, centre.y + kCrossArm, stroke);
    svg.Line(centre.x - kCrossArm, centre.y + kCrossArm, centre.x + kCrossArm, centre.y - kCrossArm, stroke);
}

}  // namespace rigbook
