// A new project and the rounding rule.
#include "model/project.h"

#include <gtest/gtest.h>

#include "model/rounding.h"

namespace rigbook {
namespace {

// Pins down what a blank project holds, how unit fields are numbered, and how values round to
// whole and 16-bit numbers. In a new project the counts are 0 and record 0 of several tables
// carries a fixed name, while the units, comments and later positions are empty.
TEST(ProjectTest, NewProjectHoldsOnlyTheReservedRecords) {
    Project project = NewProject("12-22-2026");
    EXPECT_EQ(project.title, "A NO NAME PROJECT");
    EXPECT_EQ(project.date, "12-22-2026");
    EXPECT_EQ(project.circuit_count, 0);
    EXPECT_EQ(project.dimmer_count, 0);
    EXPECT_EQ(project.unit_count, 0);
    EXPECT_EQ(project.positions[0], (Position{"NOT USED", 1, 0, 0, 0}));
    EXPECT_EQ(project.dimmers[0], (Dimmer{"UNASSIGNED", 0}));
    EXPECT_EQ(project.focus_areas[0], (FocusArea{"UNFOCUSABL", 0, 0, 0}));
    EXPECT_EQ(project.instrument_types[0], (InstrumentType{"RESERVED", 0, 0, 0}));
    for (int p = 1; p <= Project::kPositions; ++p) EXPECT_EQ(project.positions[p], Position{});
    for (int u = 0; u <= Project::kUnits; ++u) EXPECT_EQ(project.units[u], Unit{});
    for (const std::string& comment : project.comments) EXPECT_EQ(comment, "");
}

TEST(ProjectTest, UnitFieldsByNumberFollowTheFileOrder) {
    Unit unit;
    // Each field receives its number plus one, so field 0 must be the first member for the list 1
    // to 12 below to match. Two swapped fields or a skipped one would fail.
    for (int i = 0; i < kUnitFieldCount; ++i)
        unit.Field(static_cast<UnitField>(i)) = static_cast<int16_t>(i + 1);
    EXPECT_EQ(unit, (Unit{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST(RoundingTest, HalfGoesToTheEvenNeighbour) {
    struct Case {
        // Ties go to the even side: 122.5 falls to 122 while 127.5 rises to 128. A result of -0.0
        // for -0.5 also passes, as it equals 0.
        double value;
        double rounded;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {122.5, 122}, {127.5, 128}, {0.4, 0}, {2.6, 3}};
    for (const Case& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
}

TEST(RoundingTest, SixteenBitRoundingIsKeptWithinRange) {
    EXPECT_EQ(RoundToInt16(40000), 32767);
    EXPECT_EQ(RoundToInt16(-40000), -32768);
    // A tie just inside the range: 32766 is even, so the value rounds down and is not cut off at
    // 32767.
    EXPECT_EQ(RoundToInt16(32766.5), 32766);
    EXPECT_TRUE(FitsInt16(-32768));
    EXPECT_FALSE(FitsInt16(32768));
}

}  // namespace
}  // namespace rigbook
