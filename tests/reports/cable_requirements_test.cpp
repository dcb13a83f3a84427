// The cable requirements: the cables counted by length, the long runs, and the whole job with its two
// lists.
#include "reports/cable_requirements.h"

#include <gtest/gtest.h>

#include "reports/reports.h"
#include "reports/venue_fixture.h"

namespace rigbook::testing {
namespace {

TEST(CableRequirementsTest, EachRunCountsOneCableOfItsLength) {
    struct Case {
        int run;
        int cable_feet;  // 0: no cable counted
    } cases[] = {{-4, 0},
                 {0, 0},
                 {3, 0},
                 {4, 5},
                 {7, 5},
                 {8, 10},
                 {12, 10},
                 {13, 15},
                 {29, 30},
                 {998, 1000},
                 {1002, 1000},
                 // A cable longer than 1000 feet has no counter: such a run is counted nowhere.
                 {1003, 0},
                 {32767, 0}};
    for (const Case& c : cases) {
        Project project = NewProject(std::string(kTestDate));
        project.unit_count = 1;
        project.units[1].cable_run = static_cast<int16_t>(c.run);
        const CableCounts cables = CountCables(project);
        CableCounts expected{};
        if (c.cable_feet != 0) expected[c.cable_feet / 5] = 1;
        EXPECT_EQ(cables, expected) << c.run;
    }
}

TEST(CableRequirementsTest, PrintsTheCableUseThenTheLongRuns) {
    const std::vector<std::string> jobs = JobsFromMenu({"11"});
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0], TestDataText("cable_requirements.txt"));
}

TEST(CableRequirementsTest, AKeyEndsTheCableUseAndTheLongRunsPrintInFull) {
    ScriptedSession session;
    session.project() = VenueFixture();
    session.Script({kStopKey});
    ASSERT_TRUE(session.Run(&RunCableRequirements));
    ASSERT_EQ(session.printer().jobs().size(), 1u);
    // The cable use is its heading (5 lines), 9 lines of cables and its form feed; the long runs follow.
    const std::string whole = TestDataText("cable_requirements.txt");
    EXPECT_EQ(session.printer().jobs()[0], JobPart(whole, 0, 6) + JobPart(whole, 14, 100));
    // The progress line shows the last position in use checked.
    EXPECT_EQ(session.screen().TrimmedRow(21), "CHECKING CABLE RUNS FROM POSITION #  40");
}

}  // namespace
}  // namespace rigbook::testing
