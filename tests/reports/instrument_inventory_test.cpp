// The instrument inventory: the whole job, and the heading alone with no type defined.
#include <gtest/gtest.h>

#include "reports/reports.h"
#include "reports/venue_fixture.h"

namespace rigbook::testing {
namespace {

TEST(InstrumentInventoryTest, PrintsEveryDefinedTypeAfterAnEmptyLine) {
    const std::vector<std::string> jobs = JobsFromMenu({"3"});
    // The check stops the test here, because jobs[0] is read next and does not exist when nothing
    // was printed.
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0], TestDataText("instrument_inventory.txt"));
}

TEST(InstrumentInventoryTest, WithNoTypeDefinedOnlyTheHeading) {
    ScriptedSession session;
    session.project() = VenueFixture();
    // A wattage of 0 is what leaves a type undefined for this test. The loop changes nothing else
    // in the fixture.
    for (InstrumentType& type : session.project().instrument_types) type.wattage = 0;
    ASSERT_TRUE(session.Run(&RunWithNoQuestions<&PrintInstrumentInventory>));
    ASSERT_EQ(session.printer().jobs().size(), 1u);
    // The heading is cut from the file that the whole job is compared with, so both tests follow
    // one expected text.
    EXPECT_EQ(session.printer().jobs()[0],
              JobPart(TestDataText("instrument_inventory.txt"), 0, 5) + "\f\r\n");
    EXPECT_EQ(session.screen().TrimmedRow(21), "INSTRUMENT DATA AND USE DETAIL");
}

}  // namespace
}  // namespace rigbook::testing
