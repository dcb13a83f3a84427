// Feet on the stage plan to sheet coordinates.
#include "plot/plot_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/record_lookup.h"
#include "model/tenths.h"
#include "text/number_text.h"

namespace rigbook {

namespace {

// Turns positions, units and focus areas into points in feet, gathers the bounds that hold them,
// and picks a step for the scale bar. PlaceOnPlan starts from the shape PositionOnPlanOf gives,
// and PlanBoundsOf feeds the results of both into Include. The signs must agree throughout: stage
// left and downstage are positive, so going upstage subtracts. ScaleBarStep is independent of the
// plan and needs only a scale and a least length.
constexpr std::array<int, 3> kScaleBarMultiples = {1, 2, 5};
constexpr double kShortestScaleBarPower = 0.1;
// Far beyond any distance a 16-bit plan can hold: the step search ends here whatever the scale.
constexpr double kLongestScaleBarStep = 1e12;

}  // namespace

PositionOnPlan PositionOnPlanOf(const Project& project, int position_number) {
    const Position& position = PositionOf(project, position_number);
    PositionOnPlan shape;
    shape.kind = PositionClass(position_number);
    shape.start = {static_cast<double>(position.to_centerline), TenthsToFeet(position.to_plaster)};
    // The end begins at the start, so a vertical position needs no change and stays a single spot.
    shape.end = shape.start;
    switch (shape.kind) {
        // With to_centerline at -20 and a length of 40, the pipe runs from -20 to 20.
        case PositionKind::kAcrossStage: shape.end.across += position.length; break;
        case PositionKind::kUpAndDownStage: shape.end.downstage -= position.length; break;
        case PositionKind::kVertical: break;
    }
    return shape;
}

PlanPoint PlaceOnPlan(const Project& project, int position_number, int location_tenths) {
    PositionOnPlan shape = PositionOnPlanOf(project, position_number);
    PlanPoint place = shape.start;
    switch (shape.kind) {
        // Across the stage a place is measured from the centre line itself, not from the position's end.
        case PositionKind::kAcrossStage: place.across = TenthsToFeet(location_tenths); break;
        // Here the place is measured from the downstage end, so a larger location lies farther
        // upstage.
        case PositionKind::kUpAndDownStage: place.downstage -= TenthsToFeet(location_tenths); break;
        case PositionKind::kVertical: break;
    }
    return place;
}

// Only ever widens the bounds. As they begin at zero on all four sides, the origin of the plan
// stays inside whatever is added.
void PlanBounds::Include(PlanPoint point) {
    stage_right = std::min(stage_right, point.across);
    stage_left = std::max(stage_left, point.across);
    upstage = std::min(upstage, point.downstage);
    downstage = std::max(downstage, point.downstage);
}

PlanBounds PlanBoundsOf(const Project& project, const PlotContents& contents) {
    PlanBounds bounds;
    for (int p : contents.positions) {
        PositionOnPlan shape = PositionOnPlanOf(project, p);
        bounds.Include(shape.start);
        bounds.Include(shape.end);
    }
    for (int u : contents.units) {
        const Unit& unit = project.units[u];
        // Units are included besides the ends of their position, because a location is not held to
        // the length of the pipe and may lie beyond it.
        bounds.Include(PlaceOnPlan(project, unit.position, unit.location));
    }
    for (int f : contents.focus_areas) {
        const FocusArea& area = project.focus_areas[f];
        bounds.Include({static_cast<double>(area.off_center), static_cast<double>(area.up_down)});
    }
    return bounds;
}

// The candidates rise steadily (0.1, 0.2, 0.5, 1, 2, 5 and so on), so the first one long enough is
// also the smallest. At scale 18 with a shortest length of 50, a step of 2 gives 36 and is
// refused, and 5 gives 90 and is returned. With a scale of zero and a positive shortest length
// nothing qualifies, and the loop ends at the cap.
double ScaleBarStep(double scale, double shortest) {
    for (double power = kShortestScaleBarPower; power <= kLongestScaleBarStep; power *= 10) {
        for (int multiple : kScaleBarMultiples) {
            if (multiple * power * scale >= shortest) return multiple * power;
        }
    }
    return kLongestScaleBarStep;
}

}  // namespace rigbook
