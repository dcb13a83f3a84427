// The unit schedule by number: its whole job in both widths, its screen, the range, paging by 50 unit
// lines with units off the plot passed over, and the stop key.
#include <gtest/gtest.h>

#include <string>

#include "fixtures/project_builder.h"
#include "reports/print_menu.h"
#include "reports/reports.h"
#include "reports/unit_list_fixture.h"
#include "support/scripted_session.h"

namespace rigbook::testing {
namespace {

// A job ends with this even when no unit line was printed, and a full page ends with it too.
constexpr std::string_view kPageEnd = "\f\r\n";
constexpr std::string_view kWideQuestion = "YES OR NO? [1 or 0]?";

// Expects exactly one job and returns its text. With no job it returns an empty string instead of
// indexing an empty list, so the caller's comparison fails and the test still runs to its end.
std::string RunSchedule(ScriptedSession& session) {
    EXPECT_TRUE(session.Run(RunUnitSchedule));
    EXPECT_EQ(session.printer().jobs().size(), 1u);
    return session.printer().jobs().empty() ? "" : session.printer().jobs()[0];
}

// The first script takes GO ON at both range questions and so lists units 1 to 7 in 80 columns.
// The second asks for the wide line and starts at unit 3, so its expected job has no line for unit
// 1.
TEST(UnitScheduleTest, WholeJobInEachWidth) {
    struct Case {
        std::vector<ScriptStep> script;
        const char* expected;
    } cases[] = {
        {{"N", kGoOn, kGoOn}, "unit_schedule_80.txt"},
        {{"Y", "3", kGoOn}, "unit_schedule_130.txt"},
    };
    for (const Case& c : cases) {
        ScriptedSession session;
        session.project() = UnitListProject();
        // The answers are queued in the order of the questions, before the run starts to read
        // them.
        for (const ScriptStep& step : c.script) session.console().Add(step.step);
        EXPECT_EQ(RunSchedule(session), TestDataText(c.expected)) << c.expected;
    }
}

// The job itself is not compared here. The second prompt offers 7, the project's highest unit,
// although the range typed is 2 to 4.
TEST(UnitScheduleTest, ScreenTitleWideQuestionAndRangePrompts) {
    ScriptedSession session;
    session.project() = UnitListProject();
    session.Script({"N", "2", "4"});
    RunSchedule(session);
    // Looks at the screen as it stood when the width question was asked, since later questions may
    // have changed it.
    const Screen& screen = session.ScreenAt(kWideQuestion);
    EXPECT_EQ(screen.TrimmedRow(3), "UNIT LIST IN NUMBER ORDER");
    EXPECT_EQ(screen.TrimmedRow(4), "IF YOUR PRINTER WILL ACCEPT A LINE WIDTH GREATER THAN 80");
    EXPECT_EQ(session.TimesAsked("LOWEST UNIT IN AREA? "), 1);
    EXPECT_EQ(session.TimesAsked("HIGHEST UNIT IN AREA -  7"), 1);
}

// The expected job lacks even the heading, so the heading must wait for the first unit that is
// printed.
TEST(UnitScheduleTest, RangesThatPrintNothingButTheFormFeed) {
    struct Case {
        const char* name;
        int unit_count;
        std::vector<ScriptStep> script;
    } cases[] = {
        // Nothing entered: no number passes the first question; GO ON at both gives 1 to 0.
        {"nothing entered", 0, {"N", "1", kGoOn, kGoOn}},
        // Unit 2, the given highest, is the range's only unit, and it is not on the plot.
        {"no unit in use", 2, {"N", "2", kGoOn}},
    };
    for (const Case& c : cases) {
        ScriptedSession session;
        session.project() = UnitListProject();
        // Only the count is lowered; the seven unit records stay in the project. A count of 2
        // makes GO ON at the second question mean unit 2, which gives the range 2 to 2.
        session.project().unit_count = static_cast<int16_t>(c.unit_count);
        for (const ScriptStep& step : c.script) session.console().Add(step.step);
        EXPECT_EQ(RunSchedule(session), kPageEnd) << c.name;
    }
}

// The skip key answers both ends of the range at once: the list runs from unit 1 to the last, and
// the question for the highest unit is never put. The job is the same as with GO ON at both
// questions.
TEST(UnitScheduleTest, AKeyOtherThanGoOnAtTheFirstQuestionPrintsFromUnit1) {
    ScriptedSession session;
    session.project() = UnitListProject();
    session.Script({"N", kSkip});
    EXPECT_EQ(RunSchedule(session), TestDataText("unit_schedule_80.txt"));
    EXPECT_EQ(session.TimesAsked("HIGHEST UNIT IN AREA -  7"), 0);
}

// Units 1 to 9 off the plot, then units 10 to last on it, all alike but for their number, so that each
// line is the number followed by the same text.
Project RowOfUnits(int last) {
    // Starts from the shared plot for the position, instrument type and comment that the new units
    // name.
    Project project = UnitListProject();
    project.unit_count = static_cast<int16_t>(last);
    // Position 0 takes a unit off the plot. With these nine out, the printed numbers have two
    // digits, as RowLines needs for its fixed spacing, so last should stay below 100.
    for (int u = 1; u <= 9; ++u) project.units[u].position = 0;
    for (int u = 10; u <= last; ++u)
        project.units[u] = MakeUnit({.position = 1,
                                     .instrument_type = 1,
                                     .location = 87,
                                     .circuit = 1,
                                     .dimmer = 2,
                                     .focus_area = 1,
                                     .color = 4,
                                     .comment = 2});
    return project;
}

std::string RowLines(int first, int last) {
    std::string lines;
    for (int u = first; u <= last; ++u) {
        // The text after the number follows from the record in RowOfUnits: location 87 gives L
        // 8.7, and comment 2 is TOP HAT.
        lines += " " + std::to_string(u) +
                 "  6X9 ERS         1ST ELECTRIC     L 8.7   1   1    2   4    0   TOP HAT\r\n";
    }
    return lines;
}

std::string ScheduleHeading() {
    const std::string job = TestDataText("unit_schedule_80.txt");
    // The heading block is the first five lines of the expected 80-column job.
    size_t end = 0;
    // Each search starts just past the CR LF found before it, so after five rounds end stands at
    // the first unit line.
    for (int line = 0; line < 5; ++line) end = job.find("\r\n", end) + 2;
    return job.substr(0, end);
}

// Units 10 to 59 make exactly 50 lines. The page ends after the fiftieth and the job then ends as
// well, hence two form feeds and no second heading. With unit 60 the heading is printed again
// before its line. If the nine units off the plot counted, the first page would end after unit 50.
TEST(UnitScheduleTest, PagesAfter50UnitLinesNotCountingUnitsOffThePlot) {
    struct Case {
        int last;
        std::string job;
    } cases[] = {
        {59, ScheduleHeading() + RowLines(10, 59) + std::string(kPageEnd) + std::string(kPageEnd)},
        {60, ScheduleHeading() + RowLines(10, 59) + std::string(kPageEnd) + ScheduleHeading() +
                 RowLines(60, 60) + std::string(kPageEnd)},
    };
    for (const Case& c : cases) {
        ScriptedSession session;
        session.project() = RowOfUnits(c.last);
        session.Script({"N", kGoOn, kGoOn});
        EXPECT_EQ(RunSchedule(session), c.job) << c.last;
    }
}

// The stop key is queued behind the three answers, so it is still waiting when printing starts.
// Units 1 to 9 are passed over without it ending the list; the line of unit 10 is finished, and
// the form feed still follows.
TEST(UnitScheduleTest, StopKeyEndsAfterTheLineBeingPrinted) {
    ScriptedSession session;
    session.project() = RowOfUnits(20);
    session.Script({"N", kGoOn, kGoOn, kStopKey});
    EXPECT_EQ(RunSchedule(session), ScheduleHeading() + RowLines(10, 10) + std::string(kPageEnd));
}

// Choice 6 runs the schedule and 15 the dimmer list, each with its own width answer. The second
// job must come out in 80 columns, with nothing of the wide setting left over from the first.
TEST(UnitScheduleTest, AWideScheduleFromTheMenuThenAnEightyColumnList) {
    ScriptedSession session;
    session.project() = UnitListProject();
    session.Script({"6", "Y", "3", kGoOn, "15", "N", kGoOn, kGoOn});
    // The script has no step that leaves the menu, and Run returns false here, unlike the runs of
    // a single list.
    ASSERT_FALSE(session.Run(RunPrintMenu));
    ASSERT_EQ(session.printer().jobs().size(), 2u);
    EXPECT_EQ(session.printer().jobs()[0], TestDataText("unit_schedule_130.txt"));
    EXPECT_EQ(session.printer().jobs()[1], TestDataText("units_by_dimmer_80.txt"));
}

ReportAnswers Answers(bool wide, std::optional<Range> range) {
    ReportAnswers answers;
    answers.wide = wide;
    answers.range = range;
    return answers;
}

// No keys are scripted, as the width and range come with the call. Without a range the whole list
// is printed, and -5 to 5000 is held to units 1 to 7, so both match the same file.
TEST(UnitListsTest, AnswersGivenBeforehandPrintTheSameJobsWithinTheRecordsThatExist) {
    struct Case {
        const char* name;
        void (*print)(Session&, const ReportAnswers&);
        ReportAnswers answers;
        const char* expected;
    } cases[] = {
        {"schedule, no range", &PrintUnitSchedule, Answers(false, std::nullopt), "unit_schedule_80.txt"},
        {"schedule, wide from 3", &PrintUnitSchedule, Answers(true, Range{3, 7, false}),
         "unit_schedule_130.txt"},
        {"schedule, range past both ends", &PrintUnitSchedule, Answers(false, Range{-5, 5000, false}),
         "unit_schedule_80.txt"},
        // Units 5 and 7 on dimmer 0 stay out of the list.
        {"dimmer list, from dimmer 0 on", &PrintUnitsByDimmer, Answers(false, Range{0, 900, false}),
         "units_by_dimmer_80.txt"},
    };
    for (const Case& c : cases) {
        ScriptedSession session;
        session.project() = UnitListProject();
        // Run hands over only the session, so the lambda adds the case's answers. The two asserts
        // stop the test before the first job is read if there is none.
        ASSERT_TRUE(session.Run([&](Session& s) { c.print(s, c.answers); })) << c.name;
        ASSERT_EQ(session.printer().jobs().size(), 1u) << c.name;
        EXPECT_EQ(session.printer().jobs()[0], TestDataText(c.expected)) << c.name;
    }
}

}  // namespace
}  // namespace rigbook::testing
