// The edits of the global changes on small plots: which fields each one touches, on which units, and the
// copy of a range of units with its room on the plot.
#include "model/edits.h"

#include <gtest/gtest.h>

#include <vector>

#include "changes/plot_fixture.h"
#include "fixtures/project_builder.h"
#include "fixtures/project_fixtures.h"

namespace rigbook::testing {
namespace {

using Edit = void (*)(Project&);

// Each clearing runs on a fresh small plot and is compared with a second one in which just the
// listed fields were zeroed by hand. Since whole projects are compared, a clearing that reaches
// another field, the venue or a record beyond the count fails as surely as one that misses a unit.
TEST(UnitChangesTest, EachClearingZeroesOnlyItsFieldsOfTheUnitsUpToTheCount) {
    struct Case {
        const char* name;
        Edit clear;
        std::vector<UnitField> fields;
    } cases[] = {
        {"dimmers", ClearDimmers, {UnitField::kDimmer}},
        {"circuits and cable runs", ClearCircuitsAndCableRuns, {UnitField::kCircuit, UnitField::kCableRun}},
        {"colors", ClearColors, {UnitField::kColor}},
        {"twofers", ClearTwofers, {UnitField::kTwofer}},
        {"comments, the texts kept", ClearComments, {UnitField::kComment}},
    };
    for (const Case& c : cases) {
        Project project = SmallPlot();
        c.clear(project);
        // Units 1 to 4, the one not placed included; record 5 lies beyond the count and the venue is
        // untouched.
        Project expected = SmallPlot();
        for (int u = 1; u <= 4; ++u) {
            for (UnitField field : c.fields) expected.units[u].Field(field) = 0;
        }
        EXPECT_EQ(project, expected) << c.name;

        Project empty_plot = SmallPlot();
        // Only the count is set to 0; the records keep their values, so a clearing that went by
        // the records instead of the count would show up as a difference.
        empty_plot.unit_count = 0;
        Project untouched = empty_plot;
        c.clear(empty_plot);
        EXPECT_EQ(empty_plot, untouched) << c.name << " with no units";
    }
}

// Each row gives the resulting field of records 1 to 5. The plot counts four units, so the fifth
// value must stay as it was even when it equals the old one: replacing colour 4 by 80 turns units
// 1 and 2 to 80 but leaves 4 in record 5.
TEST(UnitChangesTest, ReplacingATypeOrAColorChangesOnlyTheUnitsThatHaveTheOldOne) {
    using Replace = void (*)(Project&, int, int);
    struct Case {
        const char* name;
        Replace replace;
        UnitField field;
        int old_value;
        int new_value;
        std::vector<int16_t> units_1_to_5;
    } cases[] = {
        {"type 1 to 2", ReplaceInstrumentType, UnitField::kInstrumentType, 1, 2, {2, 2, 2, 2, 1}},
        {"type 2 to 1", ReplaceInstrumentType, UnitField::kInstrumentType, 2, 1, {1, 1, 1, 1, 1}},
        {"type 2 to itself", ReplaceInstrumentType, UnitField::kInstrumentType, 2, 2, {1, 2, 1, 2, 1}},
        {"a type no unit has", ReplaceInstrumentType, UnitField::kInstrumentType, 9, 2, {1, 2, 1, 2, 1}},
        {"color 4 to 80", ReplaceColor, UnitField::kColor, 4, 80, {80, 80, 62, 17, 4}},
        {"color 17 to 4", ReplaceColor, UnitField::kColor, 17, 4, {4, 4, 62, 4, 4}},
        {"color 62 to 1000", ReplaceColor, UnitField::kColor, 62, 1000, {4, 4, 1000, 17, 4}},
    };
    for (const Case& c : cases) {
        Project project = SmallPlot();
        c.replace(project, c.old_value, c.new_value);
        Project expected = SmallPlot();
        // The list starts at index 0 and the units at 1. Writing the field for all five records
        // lets the comparison cover both the replaced units and those that must keep their value.
        for (int u = 1; u <= 5; ++u) expected.units[u].Field(c.field) = c.units_1_to_5[u - 1];
        EXPECT_EQ(project, expected) << c.name;
    }
}

TEST(UnitChangesTest, CopiesAreAppendedInOrderOnTheNewPositionWithoutPatch) {
    Project project = TwentyUnitPlot();
    // Both ends of the range are copied, so units 5 to 8 become 21 to 24 on position 3. The test
    // stops here on a refusal, since the comparison below would then only repeat the failure.
    ASSERT_TRUE(CopyUnitsToPosition(project, 5, 8, 3));

    Project expected = TwentyUnitPlot();
    // The expected plot is a fresh one with the count and the four new records set by hand, so the
    // comparison also proves that the source units keep their own position and patch.
    expected.unit_count = 24;
    // Copies of 5 to 8: type, location, hanging method, focus area, color and comment kept; the spare entry
    // of each new record left as it was (record 22 held 99 from an earlier plot).
    expected.units[21] = MakeUnit({.position = 3,
                                   .instrument_type = 2,
                                   .location = 50,
                                   .hanging_method = 5,
                                   .focus_area = 1,
                                   .color = 105,
                                   .comment = 2});
    expected.units[22] = MakeUnit({.position = 3,
                                   .instrument_type = 1,
                                   .location = 60,
                                   .hanging_method = 6,
                                   .focus_area = 1,
                                   .color = 106,
                                   .spare = 99});
    expected.units[23] = MakeUnit({.position = 3,
                                   .instrument_type = 2,
                                   .location = 70,
                                   .hanging_method = 7,
                                   .focus_area = 1,
                                   .color = 107,
                                   .comment = 1});
    expected.units[24] = MakeUnit({.position = 3,
                                   .instrument_type = 1,
                                   .location = 80,
                                   .hanging_method = 8,
                                   .focus_area = 1,
                                   .color = 108,
                                   .comment = 2});
    EXPECT_EQ(project, expected);
}

TEST(UnitChangesTest, TheRangeIsFixedBeforeTheFirstCopy) {
    // Copying up to the last unit would copy the copies again if the range followed the count.
    Project project = TwentyUnitPlot();
    // Units 19 and 20 become 21 and 22, and the copying has to end there even though the count has
    // risen to 22 by then.
    ASSERT_TRUE(CopyUnitsToPosition(project, 19, 20, 1));
    EXPECT_EQ(project.unit_count, 22);
    EXPECT_EQ(project.units[21], MakeUnit({.position = 1,
                                           .instrument_type = 2,
                                           .location = 190,
                                           .hanging_method = 9,
                                           .focus_area = 1,
                                           .color = 119,
                                           .comment = 1}));
    EXPECT_EQ(project.units[22], MakeUnit({.position = 1,
                                           .instrument_type = 1,
                                           .location = 200,
                                           .focus_area = 1,
                                           .color = 120,
                                           .comment = 2,
                                           .spare = 99}));
    // This is the record that a copy of unit 21 would fill if the range had grown with the count,
    // so it must still be empty.
    EXPECT_EQ(project.units[23], Unit{});
}

// The plot holds 1000 units. From 997, three copies end exactly at 1000 and are made; four would
// need 1001 and are refused as a whole, leaving room for 3 instead of filling it. The range from 1
// to 0 holds no unit, so it succeeds without using any room.
TEST(UnitChangesTest, ACopyThePlotHasNoRoomForCopiesNothing) {
    struct Case {
        const char* name;
        int unit_count;
        int low;
        int high;
        bool copied;
        int room_after;
    } cases[] = {
        {"room for exactly the copies", 997, 1, 3, true, 0},
        {"one copy too many", 997, 1, 4, false, 3},
        {"a full plot", 1000, 7, 7, false, 0},
        {"an empty range on an empty plot", 0, 1, 0, true, 1000},
    };
    for (const Case& c : cases) {
        Project project = LargestProject();
        // Lowering the count makes the room for the row, while the records above it keep what the
        // largest project put there.
        project.unit_count = static_cast<int16_t>(c.unit_count);
        const Project before = project;
        EXPECT_EQ(CopyUnitsToPosition(project, c.low, c.high, 2), c.copied) << c.name;
        EXPECT_EQ(FreeUnitRoom(project), c.room_after) << c.name;
        // Only a refused copy can be held against the earlier project, because a successful one
        // changes records and count. The comparison would reveal copies written before the
        // refusal.
        if (!c.copied) {
            EXPECT_EQ(project, before) << c.name;
        }
    }
}

}  // namespace
}  // namespace rigbook::testing
