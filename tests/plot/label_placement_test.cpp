// Placing labels on boxes: the occupancy grid's idea of overlap, the places tried beside a symbol, the first
// free place taken, leaders that may not cross a label, and a group placed whole or not at all.
#include "plot/label_placement.h"

#include <gtest/gtest.h>

namespace rigbook {
namespace {

// Boxes are given as left, top, right, bottom. Sharing a grid cell only makes two boxes worth
// comparing; their coordinates decide, and a common edge or corner is not an overlap.
TEST(OccupancyGridTest, BoxesOverlapOnlyWhenTheyShareArea) {
    OccupancyGrid grid({0, 0, 100, 100}, 16);
    size_t middle = grid.Insert({40, 40, 60, 60});
    grid.Insert({-50, -50, -40, -40});  // outside the grid: filed in its edge cells
    struct Case {
        const char* what;
        Box box;
        bool overlaps;
    };
    const Case cases[] = {
        {"inside", {45, 45, 50, 50}, true},
        {"across an edge", {55, 30, 70, 45}, true},
        {"touching the right edge", {60, 40, 70, 60}, false},
        {"touching a corner", {60, 60, 70, 70}, false},
        {"beside, in the same cells", {61, 40, 63, 60}, false},
        {"around it", {0, 0, 100, 100}, true},
        {"far outside, over the other box", {-45, -45, -44, -44}, true},
        {"far outside, away from it", {-200, 300, -190, 310}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(grid.Overlaps(c.box), c.overlaps) << c.what;
    grid.Remove(middle);
    EXPECT_FALSE(grid.Overlaps({45, 45, 50, 50}));
    grid.Remove(middle);  // twice is harmless
    // The count still includes the removed box, so it tells how many were filed, not how many
    // still block a place.
    EXPECT_EQ(grid.size(), 2u);
}

// Y grows downward, so above means smaller y. For a 12 by 12 label above the symbol, the gap of
// 1.5 puts its lower edge at -7 - 1.5 = -8.5, and the step of 13 moves the second place to -21.5.
// That one gets a leader 0.5 wide, from the label's edge to the symbol's, centred on the symbol.
TEST(LabelPlacementTest, CandidatesStandBesideTheSymbolAndFartherOutWithLeaders) {
    const Box symbol = {-5, -7, 5, 7};
    struct Case {
        LabelSide side;
        LabelCandidate first;
        LabelCandidate second;
    };
    const Case cases[] = {
        {LabelSide::kAbove,
         {{-6, -20.5, 6, -8.5}, std::nullopt},
         {{-6, -33.5, 6, -21.5}, Box{-0.25, -21.5, 0.25, -7}}},
        {LabelSide::kBelow,
         {{-6, 8.5, 6, 20.5}, std::nullopt},
         {{-6, 21.5, 6, 33.5}, Box{-0.25, 7, 0.25, 21.5}}},
        {LabelSide::kLeft,
         {{-18.5, -6, -6.5, 6}, std::nullopt},
         {{-31.5, -6, -19.5, 6}, Box{-19.5, -0.25, -5, 0.25}}},
        {LabelSide::kRight,
         {{6.5, -6, 18.5, 6}, std::nullopt},
         {{19.5, -6, 31.5, 6}, Box{5, -0.25, 19.5, 0.25}}},
    };
    for (const Case& c : cases) {
        // The results can be compared exactly because these halves and quarters have exact binary
        // values.
        std::vector<LabelCandidate> candidates = StackedCandidates(symbol, 12, 12, c.side, 2, 1.5, 13);
        ASSERT_EQ(candidates.size(), 2u);
        EXPECT_EQ(candidates[0], c.first) << static_cast<int>(c.side);
        EXPECT_EQ(candidates[1], c.second) << static_cast<int>(c.side);
    }
}

// The order of the candidates is the order of preference, and the answer is an index into that
// list, or -1 when no place will do.
TEST(LabelPlacementTest, ALabelTakesTheFirstFreePlaceInsideTheBounds) {
    const Box bounds = {0, 0, 200, 100};
    const std::vector<LabelCandidate> candidates = {
        {{10, 10, 30, 20}, std::nullopt},
        {{10, 30, 30, 40}, Box{19.75, 40, 20.25, 60}},
        {{190, 30, 210, 40}, std::nullopt},  // reaches beyond the bounds
        {{50, 50, 70, 60}, std::nullopt},
    };
    struct Case {
        const char* what;
        std::vector<Box> drawn;
        int chosen;
    };
    // In the third case the box at 15 to 25 across and 45 to 50 down leaves the second label's own
    // place free but lies on its leader, which runs from 40 to 60 at about x = 20. The next
    // candidate ends at 210, past the bound of 200, so the choice falls on index 3.
    const std::vector<Case> cases = {
        {"the first place is free", {}, 0},
        {"the first is taken", {{25, 15, 35, 25}}, 1},
        {"the second's leader would cross a label", {{25, 15, 35, 25}, {15, 45, 25, 50}}, 3},
        {"every place inside the bounds is taken", {{0, 0, 200, 22}, {0, 28, 200, 62}}, -1},
    };
    for (const Case& c : cases) {
        OccupancyGrid grid(bounds, 16);
        for (const Box& box : c.drawn) grid.Insert(box);
        std::vector<size_t> filed;
        EXPECT_EQ(PlaceLabel(grid, bounds, candidates, filed), c.chosen) << c.what;
        // A failed placement must file nothing, and -1 must not reach the cast below, where it
        // would become a huge index.
        if (c.chosen < 0) {
            EXPECT_TRUE(filed.empty()) << c.what;
            continue;
        }
        const LabelCandidate& placed = candidates[static_cast<size_t>(c.chosen)];
        // The leader is filed as a box of its own, so later labels keep off it too, and both
        // entries are handed back to the caller.
        EXPECT_EQ(filed.size(), placed.leader ? 2u : 1u) << c.what;
        EXPECT_TRUE(grid.Overlaps(placed.box)) << c.what << ": the label is filed";
    }
}

TEST(LabelPlacementTest, AGroupIsPlacedWholeOrTakenBackWhole) {
    const Box bounds = {0, 0, 100, 100};
    OccupancyGrid grid(bounds, 16);
    grid.Insert({40, 0, 60, 10});
    // Labels of one group also block each other: the second label's first place shares x from 10
    // to 20 with the first label, so it takes index 1.
    const std::vector<std::vector<LabelCandidate>> fits = {
        {{{0, 0, 20, 10}, std::nullopt}},
        {{{10, 0, 30, 10}, std::nullopt},
         {{10, 20, 30, 30}, std::nullopt}},  // the first overlaps the label above
    };
    EXPECT_EQ(PlaceAllOrNone(grid, bounds, fits), (std::vector<int>{0, 1}));

    OccupancyGrid fresh(bounds, 16);
    fresh.Insert({40, 0, 60, 10});
    // The second label's only place lies inside the box already drawn, so the group fails after
    // its first label has found room, and that label has to be removed again.
    const std::vector<std::vector<LabelCandidate>> fails = {
        {{{0, 50, 20, 60}, std::nullopt}},
        {{{45, 5, 50, 8}, std::nullopt}},
    };
    EXPECT_EQ(PlaceAllOrNone(fresh, bounds, fails), std::nullopt);
    EXPECT_FALSE(fresh.Overlaps({0, 50, 20, 60})) << "the first label was taken back";
    EXPECT_TRUE(fresh.Overlaps({45, 5, 50, 8})) << "what was drawn before stays";
}

}  // namespace
}  // namespace rigbook
