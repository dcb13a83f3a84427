// The stage plan on the sheet: where positions, units and focus areas lie in feet, and the view that maps
// the plan onto the drawing area so that everything drawn fits. The plan is drawn as seen from the house:
// downstage toward the bottom of the sheet, stage right on the left.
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

// A point on the sheet in sheet units, x to the right and y down the sheet.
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

struct SheetArea {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

// Room kept free inside the area around the plan, for the labels that stand beside what is drawn.
struct SheetMargins {
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
};

// A plan less than this many feet across or deep is shown as if it were this big, so that a nearly empty plot
// is not blown up to a giant scale.
inline constexpr double kSmallestPlanSpan = 20;

class PlanView {
public:
    // The largest view that shows the whole of `bounds` inside `area` less `margins`, centred there.
    static PlanView Fitting(const PlanBounds& bounds, const SheetArea& area, const SheetMargins& margins);

    SheetPoint ToSheet(PlanPoint point) const;
    // Sheet units per foot.
    double scale() const { return scale_; }

private:
    PlanView(double scale, PlanPoint plan_centre, SheetPoint sheet_centre)
        : scale_(scale), plan_centre_(plan_centre), sheet_centre_(sheet_centre) {}

    double scale_;
    PlanPoint plan_centre_;
    SheetPoint sheet_centre_;
};

// The feet of one step of the scale bar: 1, 2 or 5 times a power of ten, the smallest that is at least
// `shortest` sheet units long at the given scale.
int64_t ScaleBarStep(double scale, double shortest);

}  // namespace rigbook
