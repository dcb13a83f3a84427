// Unit symbols: an outline chosen by the symbol number, then a fill and an inner mark.
#include "plot/unit_symbol.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace rigbook {

namespace {

constexpr std::string_view kWhite = "#ffffff";
constexpr std::string_view kBlack = "#000000";
constexpr std::string_view kGrey = "#a0a0a0";

enum class Outline { kCircle, kSquare, kTriangle, kDiamond, kDownTriangle, kPentagon, kHexagon, kStar };
enum class InnerMark { kNone, kDot, kBar };

struct Fill {
    std::string_view colour;
    InnerMark mark;
};

constexpr Fill kFills[kSymbolFills] = {
    {kWhite, InnerMark::kNone}, {kBlack, InnerMark::kNone}, {kGrey, InnerMark::kNone},
    {kWhite, InnerMark::kDot},  {kGrey, InnerMark::kDot},   {kWhite, InnerMark::kBar},
    {kGrey, InnerMark::kBar},
};

// The square's half side and the polygons' corner distance, as parts of the radius, so that every outline
// covers about as much of the sheet as the circle.
constexpr double kSquareHalfSide = 0.9;
constexpr double kPolygonRadius = 1.2;
constexpr double kStarInnerRadius = 0.5;
constexpr double kDotRadius = 0.35;
constexpr double kBarHalfLength = 0.6;
constexpr double kUp = -std::numbers::pi / 2;
constexpr double kDown = std::numbers::pi / 2;

// The corners of a regular polygon (or of a star, when `inner` is set) around a centre, the first at `angle`.
std::string Corners(SheetPoint centre, int corners, double radius, double angle, double inner = 0) {
    int points = inner > 0 ? corners * 2 : corners;
    std::string text;
    for (int i = 0; i < points; ++i) {
        double distance = inner > 0 && i % 2 == 1 ? inner : radius;
        double a = angle + 2 * std::numbers::pi * i / points;
        if (!text.empty()) text += ' ';
        text +=
            SvgNumber(centre.x + distance * std::cos(a)) + "," + SvgNumber(centre.y + distance * std::sin(a));
    }
    return text;
}

}  // namespace

void DrawUnitSymbol(SvgWriter& svg, int index, SheetPoint centre, double radius, const SymbolStroke& stroke) {
    int symbol = ((index % kDistinctSymbols) + kDistinctSymbols) % kDistinctSymbols;
    auto outline = static_cast<Outline>(symbol % kSymbolOutlines);
    const Fill& fill = kFills[symbol / kSymbolOutlines];
    std::string fill_colour(fill.colour);
    std::string stroke_colour(stroke.colour);
    std::string stroke_width = SvgNumber(stroke.width);
    double polygon = radius * kPolygonRadius;
    auto polygon_element = [&](const std::string& corners) {
        svg.Element("polygon", {{"points", corners},
                                {"fill", fill_colour},
                                {"stroke", stroke_colour},
                                {"stroke-width", stroke_width}});
    };
    switch (outline) {
        case Outline::kCircle:
            svg.Element("circle", {{"cx", SvgNumber(centre.x)},
                                   {"cy", SvgNumber(centre.y)},
                                   {"r", SvgNumber(radius)},
                                   {"fill", fill_colour},
                                   {"stroke", stroke_colour},
                                   {"stroke-width", stroke_width}});
            break;
        case Outline::kSquare: {
            double half = radius * kSquareHalfSide;
            svg.Element("rect", {{"x", SvgNumber(centre.x - half)},
                                 {"y", SvgNumber(centre.y - half)},
                                 {"width", SvgNumber(2 * half)},
                                 {"height", SvgNumber(2 * half)},
                                 {"fill", fill_colour},
                                 {"stroke", stroke_colour},
                                 {"stroke-width", stroke_width}});
            break;
        }
        case Outline::kTriangle: polygon_element(Corners(centre, 3, polygon, kUp)); break;
        case Outline::kDiamond: polygon_element(Corners(centre, 4, polygon, kUp)); break;
        case Outline::kDownTriangle: polygon_element(Corners(centre, 3, polygon, kDown)); break;
        case Outline::kPentagon: polygon_element(Corners(centre, 5, polygon, kUp)); break;
        case Outline::kHexagon: polygon_element(Corners(centre, 6, polygon, 0)); break;
        case Outline::kStar:
            polygon_element(Corners(centre, 5, polygon, kUp, radius * kStarInnerRadius));
            break;
    }
    switch (fill.mark) {
        case InnerMark::kNone: break;
        case InnerMark::kDot:
            svg.Element("circle", {{"cx", SvgNumber(centre.x)},
                                   {"cy", SvgNumber(centre.y)},
                                   {"r", SvgNumber(radius * kDotRadius)},
                                   {"fill", kBlack}});
            break;
        case InnerMark::kBar:
            svg.Element("line", {{"x1", SvgNumber(centre.x - radius * kBarHalfLength)},
                                 {"y1", SvgNumber(centre.y)},
                                 {"x2", SvgNumber(centre.x + radius * kBarHalfLength)},
                                 {"y2", SvgNumber(centre.y)},
                                 {"stroke", kBlack},
                                 {"stroke-width", stroke_width}});
            break;
    }
}

}  // namespace rigbook
