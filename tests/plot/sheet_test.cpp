// Sheets and scales: every sheet's size in points, every scale's points to the foot and its words, the
// names the command line takes, and the whole ratio for a plan too large for the standard scales.
#include "plot/sheet.h"

#include <gtest/gtest.h>

namespace rigbook {
namespace {

// Each sheet is looked up by name and its points compared with sizes worked out here: inches times
// 72, or millimetres / 25.4 x 72 for the A sizes.
TEST(SheetTest, EverySheetIsItsTrueSizeInPoints) {
    struct Case {
        const char* name;
        double width;
        double height;
    };
    const Case cases[] = {
        {"letter", 792, 612},
        {"tabloid", 1224, 792},
        {"arch-c", 1728, 1296},
        {"arch-d", 2592, 1728},
        {"arch-e", 3456, 2592},
        {"a3", 420 / 25.4 * 72, 297 / 25.4 * 72},
        {"a2", 594 / 25.4 * 72, 420 / 25.4 * 72},
        {"a1", 841 / 25.4 * 72, 594 / 25.4 * 72},
        {"a0", 1189 / 25.4 * 72, 841 / 25.4 * 72},
    };
    // A sheet added to the table without a row here fails at once, so no size goes unchecked.
    ASSERT_EQ(std::size(cases), kSheets.size());
    for (const Case& c : cases) {
        const Sheet* sheet = SheetNamed(c.name);
        ASSERT_NE(sheet, nullptr) << c.name;
        EXPECT_DOUBLE_EQ(sheet->width_points(), c.width) << c.name;
        EXPECT_DOUBLE_EQ(sheet->height_points(), c.height) << c.name;
        EXPECT_GT(sheet->width, sheet->height) << c.name << " is landscape";
    }
    // The A rows repeat a formula; this pins one to a plain number, 420 / 25.4 x 72 = 1190.55.
    EXPECT_NEAR(SheetNamed("a3")->width_points(), 1190.55, 0.01);
    // Names match exactly, case included, and an unknown one gives a null pointer, so callers must
    // check before they dereference.
    EXPECT_EQ(SheetNamed("ARCH-D"), nullptr);
    EXPECT_EQ(SheetNamed("b4"), nullptr);
    EXPECT_EQ(SheetNamed(kDefaultSheet)->name, "arch-d");
}

TEST(SheetTest, EveryScaleGivesItsPointsToTheFootAndItsWords) {
    struct Case {
        const char* name;
        double points_per_foot;
        const char* words;
    };
    const Case cases[] = {
        {"1/2", 36, "SCALE: 1/2\" = 1'-0\""},
        {"3/8", 27, "SCALE: 3/8\" = 1'-0\""},
        {"1/4", 18, "SCALE: 1/4\" = 1'-0\""},
        {"3/16", 13.5, "SCALE: 3/16\" = 1'-0\""},
        {"1/8", 9, "SCALE: 1/8\" = 1'-0\""},
        // A foot is 304.8 mm: at 1:25 it is 12.192 mm of the sheet, 34.56 points.
        {"1:20", 304.8 / 20 / 25.4 * 72, "SCALE 1:20"},
        {"1:25", 34.56, "SCALE 1:25"},
        {"1:50", 17.28, "SCALE 1:50"},
        {"1:75", 11.52, "SCALE 1:75"},
        {"1:100", 8.64, "SCALE 1:100"},
    };
    // The loop indexes kStandardScales by case number, so the counts must agree before it starts.
    ASSERT_EQ(std::size(cases), kStandardScales.size());
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        std::optional<Scale> scale = ScaleNamed(c.name);
        ASSERT_TRUE(scale) << c.name;
        // Largest first holds within each system, not across the whole table: 1/8" is 9 points to
        // the foot, and 1:20, which follows it, is 43.2.
        EXPECT_EQ(*scale, kStandardScales[i]) << c.name << ": the table runs largest first";
        EXPECT_NEAR(scale->points_per_foot(), c.points_per_foot, 1e-9) << c.name;
        EXPECT_EQ(scale->name(), c.name);
        EXPECT_EQ(scale->words(), c.words);
    }
    // A well-formed ratio such as 1:30 is still refused: only names in the standard table are
    // found.
    for (const char* wrong : {"", "fit", "1/3", "1:30", "1:1", "1 : 25", "0.5"})
        EXPECT_FALSE(ScaleNamed(wrong)) << wrong;
    EXPECT_EQ(StandardScalesOf(MeasureSystem::kImperial).size(), 5u);
    EXPECT_EQ(StandardScalesOf(MeasureSystem::kMetric).front(), *ScaleNamed("1:20"));
}

TEST(SheetTest, TheLargestWholeRatioIsTheFirstWithinTheRoom) {
    struct Case {
        double points_per_foot;
        int per;
    };
    // The ratio is 864 / points rounded up, so the drawing never exceeds the room: 864 / 8.63 =
    // 100.12 gives 1:101, or 8.55 points. No room at all gives the largest int.
    const Case cases[] = {
        {8.64, 100},                    // exactly 1:100
        {8.63, 101},                    // a hair less room
        {1, 864},                       // 864 points to the foot is full size
        {864, 1},          {10000, 1},  // never larger than full size
        {0.0001, 8640000}, {0, 2147483647},
    };
    for (const Case& c : cases) {
        Scale scale = LargestRatioWithin(c.points_per_foot);
        EXPECT_TRUE(scale.ratio);
        EXPECT_EQ(scale.per, c.per) << c.points_per_foot;
        // Zero room is left out because even the smallest ratio draws a foot larger than nothing.
        if (c.points_per_foot > 0 && c.per > 1) {
            EXPECT_LE(scale.points_per_foot(), c.points_per_foot);
        }
    }
    // Dividing 864 by this quotient can land a hair off 1310 in floating point; the result must
    // still be 1310, not 1311.
    EXPECT_EQ(LargestRatioWithin(864.0 / 1310).words(), "SCALE 1:1310");
}

}  // namespace
}  // namespace rigbook
