// The units without a circuit and without a dimmer: both whole jobs, a list with no unit, and the stop key.
#include <gtest/gtest.h>

#include <string>

#include "reports/reports.h"
#include "reports/unit_list_fixture.h"
#include "support/scripted_session.h"
#include "ui/banner.h"

namespace rigbook::testing {
namespace {

using ReportRun = void (*)(Session&);

std::string RunReport(ScriptedSession& session, ReportRun report) {
    EXPECT_TRUE(session.Run(report));
    EXPECT_EQ(session.printer().jobs().size(), 1u);
    return session.printer().jobs().empty() ? "" : session.printer().jobs()[0];
}

// The heading block (four lines) of an expected job.
std::string HeadingOf(const std::string& job) {
    size_t end = 0;
    for (int line = 0; line < 4; ++line) end = job.find("\r\n", end) + 2;
    return job.substr(0, end);
}

struct List {
    const char* name;
    ReportRun run;
    const char* expected;
    const char* first_line;
};
constexpr List kLists[] = {
    {"circuits", &RunWithNoQuestions<&PrintUnassignedCircuits>, "unassigned_circuits.txt",
     "UNASSIGNED CIRCUIT ON UNIT - 4 \r\n"},
    {"dimmers", &RunWithNoQuestions<&PrintUnassignedDimmers>, "unassigned_dimmers.txt",
     "UNASSIGNED DIMMER ON UNIT -  5 \r\n"},
};

TEST(UnassignedUnitsTest, WholeJobs) {
    // Unit 2, off the plot, lacks both and is in neither list; unit 7 lacks both and is in both.
    for (const List& list : kLists) {
        ScriptedSession session;
        session.project() = UnitListProject();
        EXPECT_EQ(RunReport(session, list.run), TestDataText(list.expected)) << list.name;
        // Nothing is asked, and the banner is drawn afresh.
        EXPECT_TRUE(session.reads().empty()) << list.name;
        EXPECT_EQ(session.screen().TrimmedRow(1), BuildBanner().first) << list.name;
    }
}

TEST(UnassignedUnitsTest, NoUnitSelectedPrintsTheHeadingAndFormFeed) {
    for (const List& list : kLists) {
        ScriptedSession session;
        session.project() = UnitListProject();
        for (int u : {4, 5, 7}) session.project().units[static_cast<size_t>(u)].position = 0;
        EXPECT_EQ(RunReport(session, list.run), HeadingOf(TestDataText(list.expected)) + "\f\r\n")
            << list.name;
    }
}

TEST(UnassignedUnitsTest, StopKeyEndsAfterTheLine) {
    for (const List& list : kLists) {
        ScriptedSession session;
        session.project() = UnitListProject();
        session.Script({kStopKey});
        EXPECT_EQ(RunReport(session, list.run),
                  HeadingOf(TestDataText(list.expected)) + list.first_line + "\f\r\n")
            << list.name;
    }
}

}  // namespace
}  // namespace rigbook::testing
