// The instrument inventory: units counted by type, what the stock leaves or calls for in rentals, and the
// whole job.
#include "reports/instrument_inventory.h"

#include <gtest/gtest.h>

#include "reports/reports.h"
#include "reports/venue_fixture.h"

namespace rigbook::testing {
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
    Project project = NewProject(std::string(kTestDate));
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

TEST(InstrumentInventoryTest, PrintsEveryDefinedTypeAfterAnEmptyLine) {
    const std::vector<std::string> jobs = JobsFromMenu({"3"});
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0], TestDataText("instrument_inventory.txt"));
}

TEST(InstrumentInventoryTest, WithNoTypeDefinedOnlyTheHeading) {
    ScriptedSession session;
    session.project() = VenueFixture();
    for (InstrumentType& type : session.project().instrument_types) type.wattage = 0;
    ASSERT_TRUE(session.Run(&RunInstrumentInventory));
    ASSERT_EQ(session.printer().jobs().size(), 1u);
    EXPECT_EQ(session.printer().jobs()[0],
              JobPart(TestDataText("instrument_inventory.txt"), 0, 5) + "\f\r\n");
    EXPECT_EQ(session.screen().TrimmedRow(21), "INSTRUMENT DATA AND USE DETAIL");
}

}  // namespace
}  // namespace rigbook::testing
