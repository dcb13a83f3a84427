// The order of the units along a position.
#include "model/hanging_order.h"

#include <gtest/gtest.h>

#include <vector>

namespace rigbook {
namespace {

// Builds units that differ only in position and location, puts them on a project in table order
// and checks the order in which they are listed from either end of position 1. Unit numbers come
// from the place in the table, counted from 1, which is what decides between units at equal
// locations.
Unit UnitOn(int position, int location = 0) {
    Unit unit;
    unit.position = static_cast<int16_t>(position);
    unit.location = static_cast<int16_t>(location);
    return unit;
}

TEST(HangingOrderTest, ByPlaceAlongThePositionWithEqualPlacesInUnitOrderFromTheStartingEnd) {
    struct Case {
        const char* name;
        std::vector<Unit> units;
        std::vector<int> from_stage_right;
        std::vector<int> from_stage_left;
    } cases[] = {
        {"equal places",
         {UnitOn(1, 50), UnitOn(1, -20), UnitOn(1, 50), UnitOn(1, -20)},
         {2, 4, 1, 3},
         {3, 1, 4, 2}},
        {"signed extremes", {UnitOn(1, 32767), UnitOn(1, 0), UnitOn(1, -32768)}, {3, 2, 1}, {1, 2, 3}},
        {"units on other positions left out",
         {UnitOn(2, -5), UnitOn(1, 5), UnitOn(0, 0), UnitOn(1, 5)},
         {2, 4},
         {4, 2}},
        {"no units", {UnitOn(2)}, {}, {}},
    };
    // The two directions are exact reverses, ties included: units 2 and 4 at -20 and 1 and 3 at 50
    // read 2, 4, 1, 3 from stage right and 3, 1, 4, 2 from stage left.
    for (const Case& c : cases) {
        Project project = NewProject("");
        project.positions[1] = {"PIPE", 30, 200, -15, 0};
        for (const Unit& unit : c.units) project.units[++project.unit_count] = unit;
        EXPECT_EQ(UnitsInHangingOrder(project, 1, HangingDirection::kFromStageRight), c.from_stage_right)
            << c.name;
        EXPECT_EQ(UnitsInHangingOrder(project, 1, HangingDirection::kFromStageLeft), c.from_stage_left)
            << c.name;
    }
}

}  // namespace
}  // namespace rigbook
