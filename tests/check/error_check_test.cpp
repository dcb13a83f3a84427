// The all-errors test on small plots built in code: the whole list of findings, the screen, and the printer
// job byte for byte.
#include "check/error_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "support/scripted_session.h"
#include "ui/banner.h"

namespace rigbook::testing {
namespace {

// Instrument types of the fixtures by wattage.
constexpr int k1000Watts = 1;
constexpr int k500Watts = 2;
constexpr int k100Watts = 3;
constexpr int k1125Watts = 4;
constexpr int k10000Watts = 5;

// A plot of units; every dimmer up to 9 takes 2400 watts unless a case says otherwise.
class Plot {
public:
    Plot() : project_(NewProject(std::string(kTestDate))) {
        project_.instrument_types[k1000Watts].wattage = 1000;
        project_.instrument_types[k500Watts].wattage = 500;
        project_.instrument_types[k100Watts].wattage = 100;
        project_.instrument_types[k1125Watts].wattage = 1125;
        project_.instrument_types[k10000Watts].wattage = 10000;
        // The dimmer count is left alone here: Unit() raises it once a unit names the dimmer. A
        // case may call Capacity() before or after its units, as the two write different fields.
        for (int d = 1; d <= 9; ++d) project_.dimmers[d].capacity = 2400;
    }

    // A unit on position 1 (0 when not placed), raising the counts as entry would.
    Plot& Unit(int number, int circuit, int dimmer, int twofer = 0, int type = k500Watts, int position = 1) {
        rigbook::Unit& unit = project_.units[number];
        unit.position = static_cast<int16_t>(position);
        unit.circuit = static_cast<int16_t>(circuit);
        unit.dimmer = static_cast<int16_t>(dimmer);
        unit.twofer = static_cast<int16_t>(twofer);
        unit.instrument_type = static_cast<int16_t>(type);
        // The counts only grow, so units can be given in any order and with gaps. Units 3, 5 and 7
        // leave a unit count of 7, with 1, 2, 4 and 6 as NewProject made them.
        project_.unit_count = std::max<int16_t>(project_.unit_count, static_cast<int16_t>(number));
        project_.circuit_count = std::max<int16_t>(project_.circuit_count, static_cast<int16_t>(circuit));
        project_.dimmer_count = std::max<int16_t>(project_.dimmer_count, static_cast<int16_t>(dimmer));
        return *this;
    }
    // Units first to last alike: on one circuit (or none), one dimmer, one type, no twofer.
    Plot& Units(int first, int last, int circuit, int dimmer, int type) {
        for (int number = first; number <= last; ++number) Unit(number, circuit, dimmer, 0, type);
        return *this;
    }
    Plot& Capacity(int dimmer, int watts) {
        // The cast keeps 16 bits, so a capacity must not go past 32767. The largest used here is
        // 32250, still below the 40000 watts of the case about wrapping, so that dimmer's overload
        // shows.
        project_.dimmers[dimmer].capacity = static_cast<int16_t>(watts);
        return *this;
    }
    const Project& project() const { return project_; }
    Project& project() { return project_; }

private:
    Project project_;
};

// The finding lines as a print-out holds them.
std::vector<std::string> FindingLines(const Project& project, bool show_threefers) {
    std::vector<std::string> lines;
    // The order FindAllErrors returns is kept, and the comparisons depend on it. A sink for each
    // finding keeps the lines apart.
    for (const ErrorFinding& finding : FindAllErrors(project, show_threefers)) {
        JobTextSink sink;
        PrintStream out(sink);
        WriteFinding(out, finding);
        const std::string& text = sink.text();
        // EXPECT and not ASSERT, because an ASSERT returns without a value and this function has
        // to return its lines. Both substr calls need a text of at least two characters.
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
        lines.push_back(text.substr(0, text.size() - 2));
    }
    return lines;
}

// Zones start at columns 1, 15, 29 and 43; each number has its leading and trailing blank.
TEST(AllErrorsTest, FindingsOfSmallPlots) {
    // Rings of three units pointing at one another: 3 at 5, 5 at 7, 7 back at 3.
    const Plot ring_on_one_circuit = Plot().Unit(3, 2, 1, 5).Unit(5, 2, 1, 7).Unit(7, 2, 1, 3);
    // Unit 7 alone is on circuit 4, the other two are on 2. A unit is compared with its partner
    // for the twofer line and with its partner's partner for the threefer line. Unit 3 agrees with
    // 5 but not with 7, so it gets the threefer line; unit 5 disagrees with 7 but agrees with 3,
    // so it gets the twofer line; unit 7 disagrees with both and gets the two lines.
    const Plot ring_across_circuits = Plot().Unit(3, 2, 1, 5).Unit(5, 2, 1, 7).Unit(7, 4, 1, 3);
    struct Case {
        const char* name;
        Plot plot;
        bool show_threefers;
        // The expected findings in order, each with its trailing blank. Circuit loads are added up
        // unit by unit, and a line is due at each unit that leaves the sum at 2250 or more: four
        // 1000-watt units pass 1000 and 2000 quietly, then give 3000 and 4000. A dimmer gets one
        // line with its full load, and only above its capacity, so 2000 watts on a 2000-watt
        // dimmer give none.
        std::vector<std::string> lines;
    } cases[] = {
        {"self twofer", Plot().Unit(1, 1, 1, 1), false, {"TWOFERRED WITH ITSELF - UNIT  1 "}},
        {"a pair on two circuits, seen from each unit",
         Plot().Unit(4, 12, 1, 9).Unit(9, 15, 1, 4),
         false,
         {"TWOFER CIRCUIT  4            9 ", "TWOFER CIRCUIT  9            4 "}},
        {"a proper pair on one circuit", Plot().Unit(4, 3, 1, 9).Unit(9, 3, 1, 4), false, {}},
        {"broken link on one circuit",
         Plot().Unit(4, 3, 1, 9).Unit(9, 3, 1),
         false,
         {"TWOFER ERROR WITH UNITS  4   9             0 "}},
        {"broken link on two circuits",
         Plot().Unit(4, 3, 1, 9).Unit(9, 5, 1),
         false,
         {"TWOFER ERROR WITH UNITS  4   9             0 ", "TWOFER CIRCUIT  4            9 "}},
        {"a partner number outside the unit table reads as unit 0",
         [] {
             Plot plot;
             plot.Unit(2, 1, 1);
             // Unit() stores twofer 0, so the number must be set after it. The partner's own
             // twofer and circuit then read as 0, which is why the first line ends in 0 and why
             // unit 2, on circuit 1, also gets a circuit line.
             plot.project().units[2].twofer = 2000;
             return plot;
         }(),
         false,
         {"TWOFER ERROR WITH UNITS  2   2000          0 ", "TWOFER CIRCUIT  2            2000 "}},
        {"a ring on one circuit without the threefer flag", ring_on_one_circuit, false, {}},
        {"a ring on one circuit with the threefer flag",
         ring_on_one_circuit,
         true,
         {"THREEFER - UNITS  3          5             7 ", "THREEFER - UNITS  5          7             3 ",
          "THREEFER - UNITS  7          3             5 "}},
        {"a ring with a member on another circuit, threefers not shown",
         ring_across_circuits,
         false,
         {"THREEFER CIRCUIT  3          5             7 ", "TWOFER CIRCUIT  5            7 ",
          "THREEFER CIRCUIT  7          3             5 ", "TWOFER CIRCUIT  7            3 "}},
        {"a ring with a member on another circuit, threefers shown",
         ring_across_circuits,
         true,
         {"THREEFER - UNITS  3          5             7 ", "THREEFER CIRCUIT  3          5             7 ",
          "THREEFER - UNITS  5          7             3 ", "TWOFER CIRCUIT  5            7 ",
          "THREEFER - UNITS  7          3             5 ", "THREEFER CIRCUIT  7          3             5 ",
          "TWOFER CIRCUIT  7            3 "}},
        {"no dimmer and dimmer disagreement; a unit not placed still counts on its circuit",
         Plot()
             .Unit(1, 1, 0, 0, k100Watts)
             .Units(2, 3, 1, 5, k100Watts)
             .Unit(4, 1, 6, 0, k100Watts)
             .Unit(5, 1, 0, 0, k100Watts, 0),
         false,
         {"DIMMER UNASSIGNED FOR UNIT  1 ", "DIMMER  3      4 ", "DIMMER  4      5 "}},
        {"a circuit at exactly 2250 watts is overloaded",
         Plot().Unit(1, 7, 1, 0, k1125Watts).Unit(2, 7, 1, 0, k1125Watts).Capacity(1, 32000),
         false,
         {"CIRCUIT OVERLOAD  7         LOAD =  2250 "}},
        {"three and four 1000-watt units on one circuit",
         Plot()
             .Units(1, 3, 1, 1, k1000Watts)
             .Units(4, 7, 2, 2, k1000Watts)
             .Capacity(1, 32000)
             .Capacity(2, 32000),
         false,
         {"CIRCUIT OVERLOAD  1         LOAD =  3000 ", "CIRCUIT OVERLOAD  2         LOAD =  3000 ",
          "CIRCUIT OVERLOAD  2         LOAD =  4000 "}},
        // Without circuits, so that no circuit load comes into it.
        {"dimmer loads below, equal to and above the capacity",
         Plot()
             .Units(1, 3, 0, 1, k1000Watts)
             .Units(4, 5, 0, 2, k1000Watts)
             .Units(6, 6, 0, 3, k1000Watts)
             .Capacity(2, 2000)
             .Capacity(3, 0),
         false,
         {"DIMMER OVERLOAD  1          LOAD =  3000 ", "DIMMER OVERLOAD  3          LOAD =  1000 "}},
        {"loads past 32767 watts do not wrap",
         Plot().Units(1, 4, 1, 1, k10000Watts).Capacity(1, 32250),
         false,
         {"CIRCUIT OVERLOAD  1         LOAD =  10000 ", "CIRCUIT OVERLOAD  1         LOAD =  20000 ",
          "CIRCUIT OVERLOAD  1         LOAD =  30000 ", "CIRCUIT OVERLOAD  1         LOAD =  40000 ",
          "DIMMER OVERLOAD  1          LOAD =  40000 "}},
        {"units first, then circuits, then dimmers",
         Plot()
             .Unit(1, 1, 1, 0, k1000Watts)
             .Unit(2, 1, 2, 0, k1000Watts)
             .Unit(3, 1, 0, 0, k1000Watts)
             .Capacity(1, 900),
         false,
         {"DIMMER UNASSIGNED FOR UNIT  3 ", "DIMMER  1      2 ", "DIMMER  2      3 ",
          "CIRCUIT OVERLOAD  1         LOAD =  3000 ", "DIMMER OVERLOAD  1          LOAD =  1000 "}},
        {"no units at all", Plot(), true, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindingLines(c.plot.project(), c.show_threefers), c.lines) << c.name;
    }
}

// A plot with one finding of each pass.
Plot ThreeFindings() {
    // The three units share circuit 1. Unit 1 has no dimmer; the circuit sum goes 1000, 2000, 3000
    // and passes the limit once; dimmer 1 carries units 2 and 3, 2000 watts against 1500. No
    // dimmer disagreement is due between units 1 and 2, because an unassigned dimmer on the
    // earlier unit is not held against the next one.
    return Plot().Unit(1, 1, 0, 0, k1000Watts).Units(2, 3, 1, 1, k1000Watts).Capacity(1, 1500);
}
// The tests below also index into this list, so its order matters. The trailing blanks are part of
// the printer job, while a trimmed screen row lacks them.
const std::vector<std::string> kThreeFindingLines = {
    "DIMMER UNASSIGNED FOR UNIT  1 ",
    "CIRCUIT OVERLOAD  1         LOAD =  3000 ",
    "DIMMER OVERLOAD  1          LOAD =  2000 ",
};

TEST(AllErrorsTest, PrintsTheScreenLinesAfterTheBannersAndTheTitle) {
    ScriptedSession session;
    session.project() = ThreeFindings().project();
    // Menu choice 8 starts the test, Y asks for the printer, N declines the threefers, and the
    // empty answer goes to the closing prompt. The main menu then comes up again with the script
    // used up.
    session.Script({"8", "Y", "N", ""});
    EXPECT_FALSE(session.RunProgram());
    BannerLines banner = BuildBanner();
    std::string job = banner.first + "\r\n" + banner.second + "\r\nALL UNITS ERROR CHECK\r\n";
    for (const std::string& line : kThreeFindingLines) job += line + "\r\n";
    job += "\f\r\n";
    ASSERT_EQ(session.printer().jobs().size(), 1u);
    EXPECT_EQ(session.printer().jobs()[0], job);

    // The same lines on the screen, scrolled up above the prompt, with where the job went.
    EXPECT_EQ(session.ScreenAt("ANY KEY TO GO ON").Text(),
              std::string("A TWOFER ERROR.\n") + std::string(17, '\n') + R"(DIMMER UNASSIGNED FOR UNIT  1
CIRCUIT OVERLOAD  1         LOAD =  3000
DIMMER OVERLOAD  1          LOAD =  2000
PRINTED TO MEMORY
ANY KEY TO GO ON                       ?

1GO ON  2SKIP   3BACK   4       5COPY   6       7ZERO   8       9MENU   10MENU
)");
    // Index 1 is the second showing of the prompt, the first being the one that took the 8.
    EXPECT_EQ(session.ScreenAt("YOUR CHOICE", 1).TrimmedRow(3), "                             MAIN MENU");
}

TEST(AllErrorsTest, AsksItsQuestionsAndKeepsTheNewestFindingReadableAboveThePrompt) {
    ScriptedSession session;
    session.project() = ThreeFindings().project();
    session.Script({"N", "N", kMenu});
    EXPECT_TRUE(session.Run(RunAllErrorsTest));
    // Both questions end in the same prompt, so the index, counted from 0, tells the two screens
    // apart. Rows count from 1.
    const Screen& printer_question = session.ScreenAt("YES OR NO? [1 or 0]?", 0);
    EXPECT_EQ(printer_question.TrimmedRow(1), BuildBanner().first);
    EXPECT_EQ(printer_question.TrimmedRow(3), "ALL UNITS ERROR CHECK");
    EXPECT_EQ(printer_question.TrimmedRow(4), "DO YOU WISH TO SEND THIS TO THE PRINTER");
    EXPECT_EQ(printer_question.TrimmedRow(5), "AS WELL AS TO THE SCREEN?");
    const Screen& threefer_question = session.ScreenAt("YES OR NO? [1 or 0]?", 1);
    EXPECT_EQ(threefer_question.TrimmedRow(4), "DO YOU WISH TO SHOW THREEFER'S ON THE PRINT-OUT?");
    // The untrimmed row is read here so that the two blanks after BE are checked too: 58
    // characters of text and 2 blanks make the 60.
    EXPECT_EQ(threefer_question.Row(5).substr(0, 60),
              "WHAT LOOKS LIKE A THREEFER TO THE PROGRAM COULD ACUALLY BE  ");
    EXPECT_EQ(threefer_question.TrimmedRow(6), "A TWOFER ERROR.");

    const Screen& screen = session.ScreenAt("ANY KEY TO GO ON");
    // TrimmedRow drops the blank after the number, so the last character of the expected line is
    // cut as well. The newest finding stands on row 22, right above the prompt on row 23.
    EXPECT_EQ(screen.TrimmedRow(21), kThreeFindingLines[1].substr(0, kThreeFindingLines[1].size() - 1));
    EXPECT_EQ(screen.TrimmedRow(22), kThreeFindingLines[2].substr(0, kThreeFindingLines[2].size() - 1));
    EXPECT_EQ(screen.TrimmedRow(23), "ANY KEY TO GO ON                       ?");
    EXPECT_TRUE(session.printer().jobs().empty());
}

TEST(AllErrorsTest, ManyFindingsScrollAboveTheSoftKeyLine) {
    Plot plot;
    // With no circuit and no dimmer, the 30 units give one line apiece and no load comes into it.
    // Rows 1 to 22 then hold the last 22 lines, units 9 to 30, and units 1 to 8 have scrolled off.
    plot.Units(1, 30, 0, 0, k500Watts);
    ScriptedSession session;
    session.project() = plot.project();
    session.Script({"N", "N", "X"});
    EXPECT_TRUE(session.Run(RunAllErrorsTest));
    const Screen& screen = session.ScreenAt("ANY KEY TO GO ON");
    EXPECT_EQ(screen.TrimmedRow(1), "DIMMER UNASSIGNED FOR UNIT  9");
    EXPECT_EQ(screen.TrimmedRow(22), "DIMMER UNASSIGNED FOR UNIT  30");
    EXPECT_EQ(screen.TrimmedRow(25).substr(0, 6), "1GO ON");
}

TEST(AllErrorsTest, WithoutUnitsThePrintOutHoldsOnlyItsHeadAndFormFeed) {
    ScriptedSession session;
    session.Script({"Y", "Y", ""});
    EXPECT_TRUE(session.Run(RunAllErrorsTest));
    const Screen& screen = session.ScreenAt("ANY KEY TO GO ON");
    // The line that tells where the job went scrolls the questions up by two.
    EXPECT_EQ(screen.TrimmedRow(1), "ALL UNITS ERROR CHECK");
    EXPECT_EQ(screen.TrimmedRow(4), "A TWOFER ERROR.");
    EXPECT_EQ(screen.TrimmedRow(21), "");
    EXPECT_EQ(screen.TrimmedRow(22), "PRINTED TO MEMORY");
    BannerLines banner = BuildBanner();
    ASSERT_EQ(session.printer().jobs().size(), 1u);
    EXPECT_EQ(session.printer().jobs()[0],
              banner.first + "\r\n" + banner.second + "\r\nALL UNITS ERROR CHECK\r\n\f\r\n");
}

TEST(AllErrorsTest, APrinterFailureIsToldAndTheProjectIsUntouched) {
    ScriptedSession session;
    session.project() = ThreeFindings().project();
    Project before = session.project();
    session.printer().set_failing(true);
    session.Script({"Y", "N", ""});
    EXPECT_TRUE(session.Run(RunAllErrorsTest));
    // The failure takes the row on which the success message would stand, and the run still
    // returns true, as after a good print.
    EXPECT_EQ(session.ScreenAt("ANY KEY TO GO ON").TrimmedRow(22), "PRINTER FAILED: CANNOT WRITE MEMORY");
    EXPECT_TRUE(session.project() == before);
}

TEST(AllErrorsTest, WithoutPrinterOrFindingsNothingScrolls) {
    ScriptedSession session;
    session.Script({"N", "N", ""});
    EXPECT_TRUE(session.Run(RunAllErrorsTest));
    const Screen& screen = session.ScreenAt("ANY KEY TO GO ON");
    // The banner still on row 1 shows that no line was written at the bottom: the one message line
    // of a print-out would have moved the screen up by two.
    EXPECT_EQ(screen.TrimmedRow(1), BuildBanner().first);
    EXPECT_EQ(screen.TrimmedRow(22), "");
}

}  // namespace
}  // namespace rigbook::testing
