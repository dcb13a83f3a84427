// The colour cuts: the full tally and its warning, and the whole job.
#include <gtest/gtest.h>

#include "model/color_slots.h"
#include "reports/reports.h"
#include "reports/venue_fixture.h"

namespace rigbook::testing {
namespace {

// Checks the colour tally at its limit of 200 distinct colours and the job printed from it. The
// limit test builds its own project and compares tally and job. The other two tests match the job
// to a stored text, once whole and once cut short by a key.
constexpr std::string_view kTooManyColors =
    "200 OR MORE COLORS WERE USED. SOME MAY HAVE BEEN LOST IN THIS COMPILATION.\r\n";

TEST(ColorCutsTest, TheTallyHoldsTwoHundredColorsAndSaysSoAfterTheLast) {
    struct Case {
        int colors;
        size_t listed;
        bool warned;
    } cases[] = {{199, 199, false}, {200, 200, true}, {201, 200, true}};
    for (const Case& c : cases) {
        ScriptedSession session;
        Project& project = session.project();
        // One unit more than there are colours, so that the last slot can repeat colour 1001
        // without adding an entry.
        project.unit_count = static_cast<int16_t>(c.colors + 1);
        for (int u = 1; u <= c.colors; ++u) project.units[u].color = static_cast<int16_t>(1000 + u);
        project.units[c.colors + 1].color = 1001;  // a colour already in the tally is still counted
        const std::vector<ColorCuts> tally = TallyColorCuts(project);
        ASSERT_EQ(tally.size(), c.listed) << c.colors;
        // With 201 colours the entry dropped is the last one met, 1201, so the tally still ends at
        // 1200.
        EXPECT_EQ(tally.back().color, 1000 + static_cast<int>(c.listed)) << c.colors;
        ASSERT_TRUE(session.Run(&RunWithNoQuestions<&PrintColorCuts>));
        const std::string& job = session.printer().jobs().at(0);
        // The warning follows the last colour's line and its empty line, just before the form feed.
        const std::string last_color = " " + std::to_string(1000 + c.listed) + " ";
        const std::vector<std::string> lines = JobLines(job);
        // Counted from the end, a warned job has colour, empty line, warning and form feed (size -
        // 4); without the warning the colour is at size - 3.
        const size_t last_line = lines.size() - (c.warned ? 4 : 3);
        EXPECT_EQ(lines.at(last_line).substr(0, last_color.size()), last_color) << c.colors;
        EXPECT_EQ(lines.at(lines.size() - 2) == kTooManyColors, c.warned) << c.colors;
        EXPECT_EQ(job.find(kTooManyColors) != std::string::npos, c.warned) << c.colors;
    }
}

TEST(ColorCutsTest, PrintsEveryColorWithItsCutsAndSheets) {
    const std::vector<std::string> jobs = JobsFromMenu({"10"});
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0], TestDataText("color_cuts.txt"));
}

TEST(ColorCutsTest, AKeyEndsTheListAfterTheColorsLine) {
    ScriptedSession session;
    session.project() = VenueFixture();
    session.Script({kStopKey});
    ASSERT_TRUE(session.Run(&RunWithNoQuestions<&PrintColorCuts>));
    ASSERT_EQ(session.printer().jobs().size(), 1u);
    EXPECT_EQ(session.printer().jobs()[0], JobPart(TestDataText("color_cuts.txt"), 0, 7) + "\f\r\n");
}

}  // namespace
}  // namespace rigbook::testing
