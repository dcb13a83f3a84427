// The cable requirements: the whole job with its two lists, and the stop key in the first.
#include <gtest/gtest.h>

#include "reports/reports.h"
#include "reports/venue_fixture.h"

namespace rigbook::testing {
namespace {

TEST(CableRequirementsTest, PrintsTheCableUseThenTheLongRuns) {
    const std::vector<std::string> jobs = JobsFromMenu({"11"});
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0], TestDataText("cable_requirements.txt"));
}

TEST(CableRequirementsTest, AKeyEndsTheCableUseAndTheLongRunsPrintInFull) {
    ScriptedSession session;
    session.project() = VenueFixture();
    session.Script({kStopKey});
    ASSERT_TRUE(session.Run(&RunWithNoQuestions<&PrintCableRequirements>));
    ASSERT_EQ(session.printer().jobs().size(), 1u);
    // The cable use is its heading (5 lines), 9 lines of cables and its form feed; the long runs follow.
    const std::string whole = TestDataText("cable_requirements.txt");
    EXPECT_EQ(session.printer().jobs()[0], JobPart(whole, 0, 6) + JobPart(whole, 14, 100));
    // The progress line shows the last position in use checked.
    EXPECT_EQ(session.screen().TrimmedRow(21), "CHECKING CABLE RUNS FROM POSITION #  40");
}

}  // namespace
}  // namespace rigbook::testing
