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

TEST(PlotGeometryTest, TheViewDrawsAFootAsTheScaleSaysSeenFromTheHouse) {
    PlanView view(36, {-20, -10}, {100, 50});
    struct Case {
        PlanPoint plan;
        SheetPoint sheet;
    };
    const Case cases[] = {
        {{-20, -10}, {100, 50}},        // the plan origin on the sheet origin
        {{-19, -10}, {136, 50}},        // a foot toward stage left is 36 points to the right
        {{-20, -9}, {100, 86}},         // a foot downstage is 36 points down the sheet
        {{0, 0}, {820, 410}},           // the crossing of the centre line and the plaster line
        {{-30.5, -12.5}, {-278, -40}},  // beyond the origin the other way
    };
    for (const Case& c : cases) {
        SheetPoint at = view.ToSheet(c.plan);
        EXPECT_DOUBLE_EQ(at.x, c.sheet.x) << c.plan.across;
        EXPECT_DOUBLE_EQ(at.y, c.sheet.y) << c.plan.downstage;
    }
}

TEST(PlotGeometryTest, TheScaleBarStepIsTheFirstRoundLengthLongEnough) {
    struct Case {
        double scale;
        double step;
    };
    const Case cases[] = {{20, 2},    {12.5, 2},   {12.4, 5},    {100, 0.5},  {1, 50},
                          {250, 0.1}, {1000, 0.1}, {0.01, 5000}, {1e-9, 5e10}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(ScaleBarStep(c.scale, 25), c.step) << c.scale;
}

}  // namespace
}  // namespace rigbook::testing
