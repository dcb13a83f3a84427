// The instrument inventory's counting: units by type, and what the stock leaves or calls for in rentals.
#include "model/inventory.h"

#include <gtest/gtest.h>

namespace rigbook {
namespace {

TEST(InstrumentInventoryTest, StockLeftOverOrToRent) {
    struct Case {
        int in_use;
        int stock;
        StockBalance balance;
    } cases[] = {{12, 10, {0, 2}}, {10, 10, {0, 0}}, {7, 10, {3, 0}}, {0, 250, {250, 0}}, {1, 0, {0, 1}}};
    for (const Case& c : cases) {
        EXPECT_EQ(StockBalanceOf(c.in_use, c.stock), c.balance) << c.in_use << " of " << c.stock;
    }
}

TEST(InstrumentInventoryTest, CountsEveryUnitOfATypePlacedOrNot) {
    Project project = NewProject("");
    const int16_t types[] = {3, 3, 0, 50, 51, -1, 3};
    for (int16_t type : types) project.units[++project.unit_count].instrument_type = type;
    project.units[2].position = 0;
    project.units[1].position = 4;
    project.units[project.unit_count + 1].instrument_type = 3;  // beyond the unit count
    const TypeUseCounts counts = CountUnitsByType(project);
    TypeUseCounts expected{};
    expected[3] = 3;
    expected[50] = 1;
    EXPECT_EQ(counts, expected);
}

}  // namespace
}  // namespace rigbook
