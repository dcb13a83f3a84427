// The colour slots: cuts by frame column in order of first use, and the sheets to buy.
#include "model/color_slots.h"

#include <gtest/gtest.h>

#include <vector>

namespace rigbook {
namespace {

// Cuts with the given count in one frame column (1 to 11).
ColorCuts CutsIn(int column, int count) {
    // Starts with colour 5 and zero cuts in all columns. Columns are numbered from 1 but stored
    // from 0, so column 1 goes to index 0; a column outside 1 to 11 would write past the array.
    ColorCuts color{5, {}};
    color.cuts[column - 1] = count;
    return color;
}

// The figure in a row's name is the share of a sheet used plus 0.9, then rounded to the nearest
// whole number. Four cuts at six to a sheet give 0.67 + 0.9 = 1.57, so 2 sheets; one cut at two to
// a sheet gives 1.4, so 1. A colour without cuts still takes one sheet.
TEST(ColorCutsTest, SheetsRoundUpAStartedSheet) {
    struct Case {
        const char* name;
        ColorCuts color;
        int sheets;
    } cases[] = {
        {"6 of 7.5x7.5: 1.9", CutsIn(1, 6), 2},
        {"4 of 7.5x7.5: 1.57, the least that rounds up to 2", CutsIn(1, 4), 2},
        {"3 of 10x10: 1.65", CutsIn(2, 3), 2},
        {"1 of 4x4: 0.9625", CutsIn(4, 1), 1},
        {"5 of 12x12: 3.4", CutsIn(3, 5), 3},
        {"1 of 14x14: 1.9", CutsIn(5, 1), 2},
        {"1 of 12x12: 1.4", CutsIn(3, 1), 1},
        {"no cut: 0.9", ColorCuts{5, {}}, 1},
        {"9 small strip: 1.9", CutsIn(9, 9), 2},
        {"every column", ColorCuts{5, {6, 4, 2, 16, 1, 6, 4, 1, 9, 6, 3}}, 12},
    };
    for (const Case& c : cases) EXPECT_EQ(SheetsOf(c.color), c.sheets) << c.name;
}

TEST(ColorCutsTest, EachFrameSizeAddsItsCutsToItsColumn) {
    struct Case {
        int frame_size;
        int column;  // 0: no cut
        int cuts;
    } cases[] = {{1, 1, 1},  {5, 5, 1},   {8, 8, 1},   {9, 9, 3},  {10, 10, 3}, {11, 11, 3},
                 {12, 9, 4}, {13, 10, 4}, {14, 11, 4}, {15, 9, 6}, {16, 10, 6}, {17, 11, 6},
                 {0, 0, 0},  {18, 0, 0},  {20, 0, 0},  {21, 0, 0}, {150, 0, 0}, {-3, 0, 0}};
    for (const Case& c : cases) {
        Project project = NewProject("");
        project.instrument_types[1] = {"TYPE", 500, 0, static_cast<int16_t>(c.frame_size)};
        project.unit_count = 2;
        project.units[1] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 5};  // not placed: counted all the same
        project.units[2] = {1, 1, 0, 0, 0, 0, 0, 0, 0, 5};
        // Both units have the same type and colour, so the cuts double: frame size 14 gives 4 per
        // unit and 8 in column 11. A size without a column still leaves the colour in the list,
        // with no cuts.
        const ColorCuts expected = c.column == 0 ? ColorCuts{5, {}} : CutsIn(c.column, 2 * c.cuts);
        EXPECT_EQ(TallyColorCuts(project), std::vector<ColorCuts>{expected}) << c.frame_size;
    }
}

TEST(ColorCutsTest, ColorsInTheOrderOfTheirFirstUnit) {
    Project project = NewProject("");
    project.instrument_types[1] = {"ERS", 500, 0, 2};
    const int16_t colors[] = {60, 2, 0, 60, -7, 2};
    // The count is raised before the write because unit records start at 1. Colour 0 is expected
    // to be left out, while -7 is tallied like any other.
    for (int16_t color : colors) project.units[++project.unit_count] = {1, 1, 0, 0, 0, 0, 0, 0, 0, color};
    EXPECT_EQ(TallyColorCuts(project), (std::vector<ColorCuts>{{60, {0, 2}}, {2, {0, 2}}, {-7, {0, 1}}}));
}

}  // namespace
}  // namespace rigbook
