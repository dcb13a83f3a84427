// Throw and beam: the distances by kind of position, the rounding of what is shown, the diameters from the
// rounded throw, and the two rows of the review.
#include "design/throw_and_beam.h"

#include <gtest/gtest.h>

namespace rigbook {
namespace {

TEST(ThrowAndBeamTest, DistancesByKindOfPosition) {
    struct Case {
        const char* what;
        ThrowGeometry geometry;
        ThrowAndBeam expected;
    } cases[] = {
        // Across the stage, position 5 hung 8 feet stage right, aimed at a point 2 feet stage left.
        {"worked example", {5, 40, 20.0, -20, 5.0, -8.0, 5, 2, 10}, {19, 15, 10, 5, {3, 7, 15, 22, 32}}},
        // Upright: left/right from the position's own place, vertical counts the place above its height.
        {"vertical", {25, 12, 10.0, 6, -2.0, 3.0, 4, 2, 1}, {10, 9, 4, 3, {2, 4, 8, 12, 17}}},
        // Up and down the stage: the place upstage is added to the plaster distance.
        {"up and down", {45, 20, 15.0, -12, 4.0, 6.0, 0, -2, -3}, {22, 15, 10, 13, {4, 8, 17, 25, 37}}},
        {"straight above the focus",
         {3, 30, 20.0, -15, 6.0, 4.0, 0, 4, 6},
         {20, 20, 0, 0, {3, 7, 16, 23, 34}}},
        // 1.15 x 50 is exactly 57.5, which goes to the even 58.
        {"a diameter exactly halfway",
         {3, 30, 50.0, -15, 6.0, 4.0, 0, 4, 6},
         {50, 50, 0, 0, {9, 18, 40, 58, 84}}},
        // Long throws where one thousandth more or less of any beam factor moves a diameter across a half:
        // 1.15 x 189 is 217.35 but 1.151 x 189 is 217.54; 0.792 x 268 is 212.26 but 0.793 x 268 is 212.52.
        {"a long throw of 189",
         {3, 30, 189.0, -15, 6.0, 4.0, 0, 4, 6},
         {189, 189, 0, 0, {33, 67, 150, 217, 318}}},
        {"a long throw of 268",
         {3, 30, 268.0, -15, 6.0, 4.0, 0, 4, 6},
         {268, 268, 0, 0, {47, 94, 212, 308, 450}}},
        {"a throw that rounds to 0", {3, 30, 1.0, -15, 6.0, 4.0, 1, 4, 6}, {0, 0, 0, 0, {0, 0, 0, 0, 0}}},
        // Shown values round half to even: 2.5 feet across is shown as 2, 3.5 feet up as 4.
        {"halves go to even", {7, 30, 4.5, -15, 0.0, 2.5, 1, 0, 0}, {4, 4, 2, 0, {1, 1, 3, 5, 7}}},
    };
    for (const Case& c : cases) {
        std::optional<ThrowAndBeam> result = ComputeThrowAndBeam(c.geometry);
        ASSERT_TRUE(result.has_value()) << c.what;
        EXPECT_EQ(*result, c.expected) << c.what;
    }
}

TEST(ThrowAndBeamTest, OnAnUprightPositionTheLocationMovesOnlyTheVertical) {
    ThrowGeometry low{25, 12, 10.0, 6, -2.0, 3.0, 4, 2, 1};
    ThrowGeometry high = low;
    high.location += 1;
    EXPECT_EQ(ComputeThrowAndBeam(high)->vertical, ComputeThrowAndBeam(low)->vertical + 1);
    EXPECT_EQ(ComputeThrowAndBeam(high)->left_right, ComputeThrowAndBeam(low)->left_right);
    ThrowGeometry across{5, 40, 20.0, -20, 5.0, -8.0, 5, 2, 10};
    ThrowGeometry moved = across;
    moved.location = -7.0;
    EXPECT_EQ(ComputeThrowAndBeam(moved)->left_right, 9);
    EXPECT_EQ(ComputeThrowAndBeam(moved)->vertical, 15);
    EXPECT_EQ(ComputeThrowAndBeam(moved)->up_down, 5);
}

TEST(ThrowAndBeamTest, NotPlacedOrNotFocusedIsNotSufficient) {
    struct Case {
        const char* what;
        ThrowGeometry geometry;
        bool suffices;
    } cases[] = {
        {"position 0", {0, 1, 1.0, 0, 0, 0, 5, 2, 10}, false},
        {"position not in use", {5, 0, 20.0, -20, 5.0, 0, 5, 2, 10}, false},
        {"position outside the table", {51, 10, 20.0, -20, 5.0, 0, 5, 2, 10}, false},
        {"focus area all zero", {5, 40, 20.0, -20, 5.0, 0, 0, 0, 0}, false},
        {"focus area with only a height", {5, 40, 20.0, -20, 5.0, 0, 1, 0, 0}, true},
        {"focus area with only a negative up/down", {5, 40, 20.0, -20, 5.0, 0, 0, 0, -1}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(ComputeThrowAndBeam(c.geometry).has_value(), c.suffices) << c.what;
}

// The worked example as records: position 5 and focus area 3, the unit 8 feet stage right.
struct WorkedExample {
    Project project = NewProject("");
    Unit unit;
    WorkedExample() {
        project.positions[5] = {"1ST ELECTRIC", 40, 200, -20, 50};
        project.focus_areas[3] = {"CENTER", 5, 2, 10};
        unit.position = 5;
        unit.location = -80;
        unit.focus_area = 3;
    }
};

TEST(ThrowAndBeamTest, GeometryComesFromThePositionAndFocusAreaRecords) {
    WorkedExample example;
    Project& project = example.project;
    Unit& unit = example.unit;
    ThrowGeometry geometry = GeometryOf(project, unit);
    EXPECT_EQ(ComputeThrowAndBeam(geometry), (ThrowAndBeam{19, 15, 10, 5, {3, 7, 15, 22, 32}}));
    unit.focus_area = 99;  // outside the table: aimed nowhere
    EXPECT_FALSE(ComputeThrowAndBeam(GeometryOf(project, unit)).has_value());
}

TEST(ThrowAndBeamTest, RowsTwentyAndTwentyTwo) {
    WorkedExample example;
    Project& project = example.project;
    Unit& unit = example.unit;
    Screen screen;
    screen.PrintAt(20, 1, "OLD TEXT ON THE THROW ROW THAT IS LONGER THAN ANY THROW LINE WILL EVER BE XX");
    ShowThrowAndBeam(screen, project, unit);
    EXPECT_EQ(screen.TrimmedRow(20),
              "THROW =   19    VERTICAL =    15   LEFT/RIGHT =   10    UP/DOWN =     5");
    EXPECT_EQ(screen.TrimmedRow(22),
              "BEAM DIAMETER       3   @ 5     7   @ 10    15  @ 20    22  @ 30    32  @ 40");

    Screen unfocused;
    unfocused.PrintAt(22, 1, "KEPT");
    unit.focus_area = 0;
    ShowThrowAndBeam(unfocused, project, unit);
    EXPECT_EQ(unfocused.TrimmedRow(20), "DATA NOT SUFFICIENT FOR BEAM CALCULATIONS");
    EXPECT_EQ(unfocused.TrimmedRow(22), "KEPT");
}

}  // namespace
}  // namespace rigbook
