// Throw and beam of a unit toward its focus area.
#include "design/throw_and_beam.h"

#include <cmath>

#include "model/record_lookup.h"
#include "model/rounding.h"
#include "model/stage.h"
#include "model/tenths.h"
#include "text/number_text.h"

namespace rigbook {

namespace {

constexpr std::string_view kNotSufficient = "DATA NOT SUFFICIENT FOR BEAM CALCULATIONS";
constexpr std::string_view kThrow = "THROW =";
constexpr std::string_view kVertical = "VERTICAL = ";
constexpr std::string_view kLeftRight = "LEFT/RIGHT = ";
constexpr std::string_view kUpDown = "UP/DOWN = ";
constexpr std::string_view kBeamDiameter = "BEAM DIAMETER";

constexpr int kThrowRow = 20;
constexpr int kBeamRow = 22;
constexpr int kThrowColumn = 10;
constexpr int kVerticalLabelColumn = 17;
constexpr int kVerticalColumn = 30;
constexpr int kLeftRightLabelColumn = 36;
constexpr int kLeftRightColumn = 50;
constexpr int kUpDownLabelColumn = 57;
constexpr int kUpDownColumn = 70;
constexpr int kFirstDiameterColumn = 20;
constexpr int kDiameterSpacing = 12;
constexpr int kLabelAfterDiameter = 5;

int Whole(double feet) {
    return static_cast<int>(RoundHalfEven(feet));
}

}  // namespace

ThrowGeometry GeometryOf(const Project& project, const Unit& unit) {
    ThrowGeometry geometry;
    geometry.position = unit.position;
    LoadedPosition position = LoadPosition(project, unit.position);
    geometry.length = position.length;
    geometry.height = position.height;
    geometry.centerline = position.centerline;
    geometry.plaster = position.plaster;
    geometry.location = TenthsToFeet(unit.location);
    // A focus area number outside the table aims nowhere, like focus area 0.
    const FocusArea& focus = FocusAreaOf(project, unit.focus_area);
    geometry.focus_height = focus.height;
    geometry.focus_off_center = focus.off_center;
    geometry.focus_up_down = focus.up_down;
    return geometry;
}

std::optional<ThrowAndBeam> ComputeThrowAndBeam(const ThrowGeometry& g) {
    double focus_size = std::abs(g.focus_off_center) + std::abs(g.focus_height) + std::abs(g.focus_up_down);
    bool placed = g.position >= 1 && g.position <= Project::kPositions && g.length >= 1;
    if (!placed || RoundHalfEven(focus_size) < 1) return std::nullopt;

    PositionKind kind = PositionClass(g.position);
    // An upright position stands at one place across the stage; a unit on a run across the stage is as far
    // off center as its place along the run.
    double across = kind == PositionKind::kAcrossStage ? g.location : g.centerline;
    double x = std::abs(across - g.focus_off_center);
    // Along a run up and down the stage the place is counted upstage from its downstage end.
    double y = kind == PositionKind::kUpAndDownStage ? std::abs(g.plaster - g.focus_up_down + g.location)
                                                     : std::abs(g.plaster - g.focus_up_down);
    // On an upright position the unit hangs its place above the position's own height.
    double v = kind == PositionKind::kVertical ? std::abs(g.location + g.height - g.focus_height)
                                               : std::abs(g.height - g.focus_height);
    double d = std::sqrt(y * y + v * v);
    double t = std::sqrt(d * d + x * x);

    ThrowAndBeam result;
    result.throw_distance = Whole(t);
    result.vertical = Whole(v);
    result.left_right = Whole(x);
    result.up_down = Whole(y);
    // The diameters come from the throw as shown, so that they agree with the figure the designer reads.
    for (size_t i = 0; i < kBeamFactors.size(); ++i) {
        result.diameters[i] = Whole(kBeamFactors[i].thousandths * result.throw_distance / 1000.0);
    }
    return result;
}

void ShowThrowAndBeam(Screen& screen, const Project& project, const Unit& unit) {
    std::optional<ThrowAndBeam> result = ComputeThrowAndBeam(GeometryOf(project, unit));
    screen.ClearRow(kThrowRow);
    if (!result) {
        screen.PrintAt(kThrowRow, 1, kNotSufficient);
        return;
    }
    screen.PrintAt(kThrowRow, 1, kThrow);
    screen.PrintAt(kThrowRow, kThrowColumn, NumberText(result->throw_distance));
    screen.PrintAt(kThrowRow, kVerticalLabelColumn, kVertical);
    screen.PrintAt(kThrowRow, kVerticalColumn, NumberText(result->vertical));
    screen.PrintAt(kThrowRow, kLeftRightLabelColumn, kLeftRight);
    screen.PrintAt(kThrowRow, kLeftRightColumn, NumberText(result->left_right));
    screen.PrintAt(kThrowRow, kUpDownLabelColumn, kUpDown);
    screen.PrintAt(kThrowRow, kUpDownColumn, NumberText(result->up_down));

    screen.PrintAt(kBeamRow, 1, kBeamDiameter);
    for (size_t i = 0; i < kBeamFactors.size(); ++i) {
        int column = kFirstDiameterColumn + static_cast<int>(i) * kDiameterSpacing;
        screen.PrintAt(kBeamRow, column, NumberText(result->diameters[i]));
        screen.PrintAt(kBeamRow, column + kLabelAfterDiameter, kBeamFactors[i].label);
    }
}

}  // namespace rigbook
