// Stacking lists in columns: level with what they list, below the list before, moved up at the foot, on in
// the next column when one is full, cut across columns when taller than one, and refused when a column
// cannot hold a head and a row.
#include "plot/side_list_stack.h"

#include <gtest/gtest.h>

namespace rigbook {
namespace {

// Lists of a 20-point head, rows of 10 and a 5-point foot; a column from 0 to 200 with gaps of 10.
StackedList ListOf(double wanted_top, int rows) {
    return {wanted_top, 20, rows, 10, 5};
}

TEST(SideListStackTest, ListsStackInColumnsAndNeverCoverEachOther) {
    struct Case {
        const char* what;
        std::vector<StackedList> lists;
        std::vector<StackedPiece> pieces;
    };
    const std::vector<Case> cases = {
        {"each level with what it lists",
         {ListOf(10, 2), ListOf(100, 3)},
         {{0, 0, 2, 0, 10, 45}, {1, 0, 3, 0, 100, 55}}},
        {"below the list before when they would meet",
         {ListOf(10, 2), ListOf(30, 3)},
         {{0, 0, 2, 0, 10, 45}, {1, 0, 3, 0, 65, 55}}},
        {"moved up to end at the foot", {ListOf(180, 3)}, {{0, 0, 3, 0, 145, 55}}},
        {"above the top: at the top", {ListOf(-40, 1)}, {{0, 0, 1, 0, 0, 35}}},
        {"the lists above move up to make room at the foot",
         {ListOf(50, 3), ListOf(60, 3), ListOf(150, 3)},
         {{0, 0, 3, 0, 15, 55}, {1, 0, 3, 0, 80, 55}, {2, 0, 3, 0, 145, 55}}},
        {"the next column when a column is full",
         {ListOf(0, 10), ListOf(60, 10)},
         {{0, 0, 10, 0, 0, 125}, {1, 0, 10, 1, 60, 125}}},
        {"a list taller than a column is cut, its next piece at the next column's top",
         {ListOf(50, 30)},
         {{0, 0, 17, 0, 0, 195}, {0, 17, 13, 1, 0, 155}}},
        {"a cut list starts below the one before when three rows fit there",
         {ListOf(0, 3), ListOf(0, 20)},
         {{0, 0, 3, 0, 0, 55}, {1, 0, 11, 0, 65, 135}, {1, 11, 9, 1, 0, 115}}},
        {"else in the next column",
         {ListOf(0, 15), ListOf(0, 20)},
         {{0, 0, 15, 0, 0, 175}, {1, 0, 17, 1, 0, 195}, {1, 17, 3, 2, 0, 55}}},
        {"a list without rows is its head and foot", {ListOf(30, 0)}, {{0, 0, 0, 0, 30, 25}}},
    };
    for (const Case& c : cases) {
        std::optional<std::vector<StackedPiece>> pieces = StackLists(c.lists, 0, 200, 10);
        ASSERT_TRUE(pieces) << c.what;
        EXPECT_EQ(*pieces, c.pieces) << c.what;
        // Every row once, and no two pieces of one column closer than the gap.
        for (size_t i = 0; i < pieces->size(); ++i) {
            const StackedPiece& a = (*pieces)[i];
            EXPECT_GE(a.top, 0) << c.what;
            EXPECT_LE(a.top + a.height, 200) << c.what;
            for (size_t j = i + 1; j < pieces->size(); ++j) {
                const StackedPiece& b = (*pieces)[j];
                if (a.column == b.column) {
                    EXPECT_TRUE(a.top + a.height + 10 <= b.top || b.top + b.height + 10 <= a.top) << c.what;
                }
            }
        }
    }
    EXPECT_EQ(ColumnsUsed(*StackLists({ListOf(0, 15), ListOf(0, 20)}, 0, 200, 10)), 3);
    EXPECT_EQ(ColumnsUsed({}), 0);
}

TEST(SideListStackTest, AColumnTooShortForAHeadAndARowIsRefused) {
    EXPECT_EQ(StackLists({ListOf(0, 4)}, 0, 34, 10), std::nullopt);
    EXPECT_TRUE(StackLists({ListOf(0, 4)}, 0, 35, 10));
}

}  // namespace
}  // namespace rigbook
