// The stage plan on the sheet: where positions, units and focus areas lie in feet, and the view that maps
// the plan onto the sheet at true scale. The plan is drawn as seen from the house: downstage toward the
// bottom of the sheet, stage right on the left.
#pragma once

#include <cstdint>

#include "model/project.h"
#include "model/stage.h"
#include "plot/plot_contents.h"

namespace rigbook {

// A place on the stage plan in feet: across from the centre line (stage left positive) and up or down stage
// from the plaster line (downstage positive).
struct PlanPoint {
    double across = 0;
    double downstage = 0;
    bool operator==(const PlanPoint&) const = default;
};

// A point on the sheet in points, x to the right and y down the sheet.
struct SheetPoint {
    double x = 0;
    double y = 0;
    bool operator==(const SheetPoint&) const = default;
};

// A position as the plan shows it. One across the stage runs from its stage-right end (`start`) toward stage
// left, one up and down stage from its downstage end (`start`) upstage; a vertical position stands on one
// spot (`start` and `end` alike).
struct PositionOnPlan {
    PositionKind kind = PositionKind::kAcrossStage;
    PlanPoint start;
    PlanPoint end;
    bool operator==(const PositionOnPlan&) const = default;
};

PositionOnPlan PositionOnPlanOf(const Project& project, int position_number);

// Where a place along a position (tenths of a foot, measured as the position's kind says) lies on the plan.
// Every place on a vertical position lies on its spot.
PlanPoint PlaceOnPlan(const Project& project, int position_number, int location_tenths);

// The part of the plan a view must show, in feet. It always holds the crossing of the centre line and the
// plaster line, so that the stage lines are drawn on every plot.
struct PlanBounds {
    double stage_right = 0;  // the most negative across
    double stage_left = 0;
    double upstage = 0;  // the most negative downstage
    double downstage = 0;
    void Include(PlanPoint point);
    bool operator==(const PlanBounds&) const = default;
};

// Everything the plan draws: the positions, the units on them and the focus areas.
PlanBounds PlanBoundsOf(const Project& project, const PlotContents& contents);

// The plan at true scale: `points_per_foot` sheet points to the foot, the plan point `plan_origin` drawn at
// the sheet point `sheet_origin`.
class PlanView {
public:
    PlanView(double points_per_foot, PlanPoint plan_origin, SheetPoint sheet_origin)
        : points_per_foot_(points_per_foot), plan_origin_(plan_origin), sheet_origin_(sheet_origin) {}

    SheetPoint ToSheet(PlanPoint point) const {
        return {sheet_origin_.x + (point.across - plan_origin_.across) * points_per_foot_,
                sheet_origin_.y + (point.downstage - plan_origin_.downstage) * points_per_foot_};
    }
    double points_per_foot() const { return points_per_foot_; }

private:
    double points_per_foot_;
    PlanPoint plan_origin_;
    SheetPoint sheet_origin_;
};

// The length of one step of the scale bar: 1, 2 or 5 times a power of ten from a tenth up, the smallest that
// is at least
// `shortest` points long at `scale` points to the unit (a foot or a metre).
double ScaleBarStep(double scale, double shortest);

}  // namespace rigbook
