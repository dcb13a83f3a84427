// The four venue listings (positions, circuits with their loads, focus areas, comments): their whole jobs
// from the print-out menu, the stop key, and the circuit listing's range and pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "reports/reports.h"
#include "reports/venue_fixture.h"

namespace rigbook::testing {
namespace {

// Runs the venue listings in scripted sessions and checks the print jobs they leave, against texts
// from the test data or pieces that JobPart cuts out of them. Some tests go through the menu or
// the listing's own questions; others call the print function directly, so that range and paging
// are tried apart from the asking. The paging test builds its own project, because it needs
// control over how many circuits print. Expected jobs put together from pieces get this form feed
// line added as their end.
constexpr std::string_view kPageEnd = "\f\r\n";

TEST(VenueListingsTest, EachChoicePrintsItsWholeJob) {
    struct Case {
        const char* file;
        std::vector<std::string> jobs;
    } cases[] = {
        {"position_listing.txt", JobsFromMenu({"1"})},
        {"circuit_listing.txt", JobsFromMenu({"2", kGoOn, kGoOn})},
        {"focus_area_listing.txt", JobsFromMenu({"4"})},
        {"comment_listing.txt", JobsFromMenu({"5"})},
    };
    for (const Case& c : cases) {
        // The count is asserted first, because indexing an empty list of jobs below would be
        // undefined.
        ASSERT_EQ(c.jobs.size(), 1u) << c.file;
        EXPECT_EQ(c.jobs[0], TestDataText(c.file)) << c.file;
    }
}

TEST(VenueListingsTest, AKeyEndsTheListingAfterItsLineWithTheFormFeed) {
    struct Case {
        const char* file;
        std::function<void(Session&)> run;
        std::vector<ScriptStep> before_key;  // the answers the listing asks for
        size_t heading_lines;
        int title_row;
        std::string screen_title;
    } cases[] = {
        {"position_listing.txt", &RunWithNoQuestions<&PrintPositionListing>, {}, 11, 21, "POSITION DATA"},
        {"circuit_listing.txt", &RunCircuitListing, {kGoOn, kGoOn}, 5, 22, "CIRCUIT LOCATIONS"},
        {"focus_area_listing.txt",
         &RunWithNoQuestions<&PrintFocusAreaListing>,
         {},
         9,
         21,
         "FOCUS AREA DATA LISTING"},
        {"comment_listing.txt", &RunWithNoQuestions<&PrintCommentListing>, {}, 5, 21, ""},
    };
    for (const Case& c : cases) {
        ScriptedSession session;
        session.project() = VenueFixture();
        // The answers are queued ahead of the stop key, so the listing's questions use them up and
        // the key is left for the printing.
        for (const ScriptStep& step : c.before_key) session.console().Add(step.step);
        session.Script({kStopKey});
        ASSERT_TRUE(session.Run(c.run)) << c.file;
        ASSERT_EQ(session.printer().jobs().size(), 1u) << c.file;
        // One line follows the heading before the key takes effect: the position listing gives 11
        // + 1 = 12 lines, the circuit listing 5 + 1 = 6, and then the form feed line.
        EXPECT_EQ(session.printer().jobs()[0],
                  JobPart(TestDataText(c.file), 0, c.heading_lines + 1) + std::string(kPageEnd))
            << c.file;
        EXPECT_EQ(session.screen().TrimmedRow(c.title_row), c.screen_title) << c.file;
    }
}

TEST(CircuitListingTest, PrintsTheExistingCircuitsOfItsRangeWithOneHeading) {
    const std::string whole = TestDataText("circuit_listing.txt");
    // The heading, then circuits 1, 3 (two lines: its load pushes "WATTS " on), 4, 5 and 6.
    const std::string heading = JobPart(whole, 0, 5);
    const std::string circuits_3_and_4 = JobPart(whole, 6, 3);
    struct Case {
        const char* name;
        std::optional<Range> range;
        std::string job;
    } cases[] = {
        {"no range: all circuits", std::nullopt, whole},
        {"a range past both ends of the table", Range{-5, 9999}, whole},
        {"starting at a circuit not placed", Range{2, 4}, heading + circuits_3_and_4 + std::string(kPageEnd)},
        {"no circuit placed: the form feed alone", Range{2, 2}, std::string(kPageEnd)},
        {"an empty range", Range{4, 3}, std::string(kPageEnd)},
    };
    for (const Case& c : cases) {
        ScriptedSession session;
        session.project() = VenueFixture();
        ReportAnswers answers;
        // The range goes in with the answers, so no question is asked and even ranges like -5 to
        // 9999 reach the listing as they stand.
        answers.range = c.range;
        ASSERT_TRUE(session.Run([&](Session& s) { PrintCircuitListing(s, answers); })) << c.name;
        ASSERT_EQ(session.printer().jobs().size(), 1u) << c.name;
        EXPECT_EQ(session.printer().jobs()[0], c.job) << c.name;
    }
}

TEST(CircuitListingTest, TheRangeQuestionsChooseTheCircuits) {
    const std::string whole = TestDataText("circuit_listing.txt");
    ScriptedSession session;
    session.project() = VenueFixture();
    // The typed answers 2 and 4 must give the same job as Range{2, 4} does in the test above.
    session.Script({"2", "4"});
    ASSERT_TRUE(session.Run(&RunCircuitListing));
    // The circuit count is the highest circuit offered.
    EXPECT_EQ(session.TimesAsked("HIGHEST CIRCUIT  IN AREA -  6"), 1);
    ASSERT_EQ(session.printer().jobs().size(), 1u);
    EXPECT_EQ(session.printer().jobs()[0],
              JobPart(whole, 0, 5) + JobPart(whole, 6, 3) + std::string(kPageEnd));
}

// Circuits 1 to twice the count, every odd one not placed, so that only the even ones print and count.
Project PlacedCircuits(int placed) {
    Project project = NewProject(std::string(kTestDate));
    project.positions[1] = {"PIPE", 40, 0, -20, 0};
    project.circuit_count = static_cast<int16_t>(2 * placed);
    // The even circuits name position 1, made above; the odd ones keep their fresh record. For 50
    // placed circuits the table runs to 100.
    for (int c = 2; c <= project.circuit_count; c += 2) project.circuits[c] = {1, 0, 0};
    return project;
}

TEST(CircuitListingTest, PagesAfterFiftyPrintedCircuits) {
    struct Case {
        int placed;
        size_t headings;
        // A page is closed as soon as its fiftieth circuit is printed, but a new heading waits for
        // the next circuit. So 50 circuits give one heading and two form feeds, and 51 give a
        // second heading without a third form feed.
        size_t form_feeds;
    } cases[] = {{49, 1, 1}, {50, 1, 2}, {51, 2, 2}, {100, 2, 3}};
    for (const Case& c : cases) {
        ScriptedSession session;
        session.project() = PlacedCircuits(c.placed);
        ASSERT_TRUE(session.Run([](Session& s) { PrintCircuitListing(s, {}); })) << c.placed;
        const std::string& job = session.printer().jobs().at(0);
        size_t headings = 0;
        for (size_t at = job.find("CIRCUIT LOCATIONS"); at != std::string::npos;
             at = job.find("CIRCUIT LOCATIONS", at + 1)) {
            ++headings;
        }
        EXPECT_EQ(headings, c.headings) << c.placed;
        EXPECT_EQ(std::count(job.begin(), job.end(), '\f'), static_cast<long>(c.form_feeds)) << c.placed;
        // The first page holds its heading and at most 50 circuits, the last of them circuit 100.
        const std::vector<std::string> lines = JobLines(job);
        const int on_first_page = std::min(c.placed, 50);
        // The blanks on both sides make the number match whole: 49 placed circuits end the page
        // with " 98 ", and 50 or more with " 100 ".
        const std::string last_circuit = " " + std::to_string(2 * on_first_page) + " ";
        EXPECT_EQ(lines.at(5 + on_first_page - 1).substr(0, last_circuit.size()), last_circuit) << c.placed;
        EXPECT_EQ(lines.at(5 + on_first_page), std::string(kPageEnd)) << c.placed;
    }
}

}  // namespace
}  // namespace rigbook::testing
