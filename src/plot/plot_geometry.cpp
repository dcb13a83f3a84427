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

constexpr std::array<int64_t, 3> kScaleBarMultiples = {1, 2, 5};
// Far beyond any distance a 16-bit plan can hold: the step search ends here whatever the scale.
constexpr int64_t kLongestScaleBarStep = 1'000'000'000'000;

}  // namespace

PositionOnPlan PositionOnPlanOf(const Project& project, int position_number) {
    const Position& position = PositionOf(project, position_number);
    PositionOnPlan shape;
    shape.kind = PositionClass(position_number);
    shape.start = {static_cast<double>(position.to_centerline), TenthsToFeet(position.to_plaster)};
    shape.end = shape.start;
    switch (shape.kind) {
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
        case PositionKind::kUpAndDownStage: place.downstage -= TenthsToFeet(location_tenths); break;
        case PositionKind::kVertical: break;
    }
    return place;
}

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
        bounds.Include(PlaceOnPlan(project, unit.position, unit.location));
    }
    for (int f : contents.focus_areas) {
        const FocusArea& area = project.focus_areas[f];
        bounds.Include({static_cast<double>(area.off_center), static_cast<double>(area.up_down)});
    }
    return bounds;
}

PlanView PlanView::Fitting(const PlanBounds& bounds, const SheetArea& area, const SheetMargins& margins) {
    double inner_width = std::max(1.0, area.width - margins.left - margins.right);
    double inner_height = std::max(1.0, area.height - margins.top - margins.bottom);
    double across_span = std::max(kSmallestPlanSpan, bounds.stage_left - bounds.stage_right);
    double deep_span = std::max(kSmallestPlanSpan, bounds.downstage - bounds.upstage);
    double scale = std::min(inner_width / across_span, inner_height / deep_span);
    PlanPoint plan_centre = {(bounds.stage_right + bounds.stage_left) / 2,
                             (bounds.upstage + bounds.downstage) / 2};
    SheetPoint sheet_centre = {area.left + margins.left + inner_width / 2,
                               area.top + margins.top + inner_height / 2};
    return PlanView(scale, plan_centre, sheet_centre);
}

SheetPoint PlanView::ToSheet(PlanPoint point) const {
    return {sheet_centre_.x + (point.across - plan_centre_.across) * scale_,
            sheet_centre_.y + (point.downstage - plan_centre_.downstage) * scale_};
}

int64_t ScaleBarStep(double scale, double shortest) {
    for (int64_t power = 1; power <= kLongestScaleBarStep; power *= 10) {
        for (int64_t multiple : kScaleBarMultiples) {
            if (static_cast<double>(multiple * power) * scale >= shortest) return multiple * power;
        }
    }
    return kLongestScaleBarStep;
}

}  // namespace rigbook
