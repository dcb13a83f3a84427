// The plan geometry: where each kind of position and a place along it lie in feet, what a plot's plan holds,
// the view that fits it into the drawing area the way round a plot is read, and the scale bar's step.
#include "plot/plot_geometry.h"

#include <gtest/gtest.h>

#include "plot/plot_fixtures.h"

namespace rigbook::testing {
namespace {

struct PositionCase {
    const char* what;
    int number;
    Position position;
    int location_tenths;
    PositionOnPlan shape;
    PlanPoint place;
};

TEST(PlotGeometryTest, EachKindOfPositionAndAPlaceOnItLieWhereItsNumberSays) {
    const PositionCase cases[] = {
        {"across: from the stage-right end toward stage left; a place is measured from the centre line",
         5,
         {"", 40, 185, -20, -35},
         -75,
         {PositionKind::kAcrossStage, {-20, -3.5}, {20, -3.5}},
         {-7.5, -3.5}},
        {"vertical: one spot, and every height on it lies there",
         30,
         {"", 18, 0, 12, 55},
         125,
         {PositionKind::kVertical, {12, 5.5}, {12, 5.5}},
         {12, 5.5}},
        {"up and down stage: from the downstage end upstage; a place is measured upstage from that end",
         45,
         {"", 10, 0, -25, 40},
         25,
         {PositionKind::kUpAndDownStage, {-25, 4}, {-25, -6}},
         {-25, 1.5}},
        {"the last across-stage number",
         19,
         {"", 2, 0, 3, 0},
         40,
         {PositionKind::kAcrossStage, {3, 0}, {5, 0}},
         {4, 0}},
        {"the first up-and-down number",
         40,
         {"", 2, 0, 3, 0},
         10,
         {PositionKind::kUpAndDownStage, {3, 0}, {3, -2}},
         {3, -1}},
        {"the extremes of 16 bits stay exact",
         1,
         {"", 32767, 0, -32768, -32768},
         32767,
         {PositionKind::kAcrossStage, {-32768, -3276.8}, {-1, -3276.8}},
         {3276.7, -3276.8}},
    };
    for (const PositionCase& c : cases) {
        Project project = NewProject("");
        project.positions[c.number] = c.position;
        EXPECT_EQ(PositionOnPlanOf(project, c.number), c.shape) << c.what;
        EXPECT_EQ(PlaceOnPlan(project, c.number, c.location_tenths), c.place) << c.what;
    }
    // A number without a record reads as an empty position at the crossing, never outside the table.
    EXPECT_EQ(PositionOnPlanOf(NewProject(""), 51).start, (PlanPoint{0, 0}));
    EXPECT_EQ(PositionOnPlanOf(NewProject(""), -3).end, (PlanPoint{0, 0}));
}

TEST(PlotGeometryTest, ThePlanHoldsTheCrossingThePositionsTheUnitsAndTheFocusAreas) {
    Project project = SmallLightPlot();
    EXPECT_EQ(PlanBoundsOf(project, PlotContentsOf(project)), (PlanBounds{-15, 15, -26.5, 10}));

    // A unit placed beyond the end of its pipe is still inside the plan; an empty plan is the crossing alone.
    project.units[2].location = 250;
    EXPECT_EQ(PlanBoundsOf(project, PlotContentsOf(project)).stage_left, 25);
    Project empty = NewProject("");
    EXPECT_EQ(PlanBoundsOf(empty, PlotContentsOf(empty)), (PlanBounds{0, 0, 0, 0}));
}

struct ViewCase {
    const char* what;
    PlanBounds bounds;
    SheetArea area;
    SheetMargins margins;
    double scale;
    PlanPoint probe;
    SheetPoint at;
};

TEST(PlotGeometryTest, TheViewFitsThePlanSeenFromTheHouse) {
    const ViewCase cases[] = {
        {"the crossing alone is shown as 20 feet each way, in the middle",
         {},
         {0, 0, 200, 100},
         {},
         5,
         {0, 0},
         {100, 50}},
        {"a wide plan fits by its width; stage right on the left",
         {-30, 10, -5, 5},
         {10, 20, 400, 400},
         {},
         10,
         {-30, 0},
         {10, 220}},
        {"a deep plan fits by its depth; downstage at the bottom",
         {-5, 5, -40, 0},
         {0, 0, 400, 200},
         {},
         5,
         {0, 0},
         {200, 200}},
        {"upstage at the top", {-5, 5, -40, 0}, {0, 0, 400, 200}, {}, 5, {0, -40}, {200, 0}},
        {"the margins are kept free",
         {-10, 10, -10, 10},
         {0, 0, 300, 300},
         {40, 60, 10, 90},
         10,
         {-10, -10},
         {40, 10}},
        {"a plan narrower than the area is centred across it",
         {0, 20, 0, 20},
         {0, 0, 400, 200},
         {},
         10,
         {0, 0},
         {100, 0}},
    };
    for (const ViewCase& c : cases) {
        PlanView view = PlanView::Fitting(c.bounds, c.area, c.margins);
        EXPECT_DOUBLE_EQ(view.scale(), c.scale) << c.what;
        SheetPoint at = view.ToSheet(c.probe);
        EXPECT_DOUBLE_EQ(at.x, c.at.x) << c.what;
        EXPECT_DOUBLE_EQ(at.y, c.at.y) << c.what;
    }
}

TEST(PlotGeometryTest, TheFarthestCornersOfA16BitPlanLandInsideTheArea) {
    PlanBounds bounds = {-32768, 32767 + 32767, -3276.8, 32767};
    SheetArea area = {20, 20, 860, 810};
    SheetMargins margins = {40, 210, 40, 40};
    PlanView view = PlanView::Fitting(bounds, area, margins);
    ASSERT_GT(view.scale(), 0);
    for (PlanPoint corner :
         {PlanPoint{bounds.stage_right, bounds.upstage}, PlanPoint{bounds.stage_left, bounds.downstage}}) {
        SheetPoint at = view.ToSheet(corner);
        EXPECT_GE(at.x, area.left + margins.left - 1e-6);
        EXPECT_LE(at.x, area.right() - margins.right + 1e-6);
        EXPECT_GE(at.y, area.top + margins.top - 1e-6);
        EXPECT_LE(at.y, area.bottom() - margins.bottom + 1e-6);
    }
}

TEST(PlotGeometryTest, TheScaleBarStepIsTheFirstRoundLengthLongEnough) {
    struct Case {
        double scale;
        int64_t step;
    };
    const Case cases[] = {
        {20, 2}, {12.5, 2}, {12.4, 5}, {100, 1}, {1, 50}, {0.01, 5000}, {1e-9, 50'000'000'000}};
    for (const Case& c : cases) EXPECT_EQ(ScaleBarStep(c.scale, 25), c.step) << c.scale;
}

}  // namespace
}  // namespace rigbook::testing
