// What a plot shows: which positions and units are drawn, which units go to the box of units not placed,
// the legend's types, and which error-check findings make a unit stand out; the short lists of numbers and
// the lines the column's texts are broken into.
#include "plot/plot_contents.h"

#include <gtest/gtest.h>

#include "plot/plot_fixtures.h"
#include "plot/sheet_column.h"

namespace rigbook::testing {
namespace {

using Findings = std::vector<ErrorFinding>;

TEST(PlotContentsTest, TheSmallPlotDrawsItsThreePositionsAndFourUnits) {
    PlotContents contents = PlotContentsOf(SmallLightPlot());
    EXPECT_EQ(contents.positions, (std::vector<int>{1, 20, 40}));
    EXPECT_EQ(contents.units, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(contents.units_not_placed, (std::vector<int>{5}));
    EXPECT_EQ(contents.instrument_types, (std::vector<int>{1, 3}));
    EXPECT_EQ(contents.focus_areas, (std::vector<int>{1}));
    EXPECT_EQ(LegendIndexOf(contents, 3), 1);
    EXPECT_EQ(LegendIndexOf(contents, 2), -1);

    // Both members of the pair on two circuits carry both findings; the unit without a dimmer its own.
    const Findings pair = {{FindingKind::kTwoferCircuit, 1, 2}, {FindingKind::kTwoferCircuit, 2, 1}};
    const std::map<int, Findings> expected = {{1, pair}, {2, pair}, {4, {{FindingKind::kNoDimmer, 4}}}};
    EXPECT_EQ(contents.findings_by_unit, expected);
}

TEST(PlotContentsTest, UnitsOffThePositionTableAreListedNotDrawnAndTheirPositionsFollowThem) {
    Project project = NewProject("");
    project.unit_count = 4;
    project.units[1] =
        MakeUnit({.position = 7, .instrument_type = 2, .dimmer = 1});  // on position 7, which is not in use
    project.units[2] = MakeUnit({.position = 0, .instrument_type = 2, .dimmer = 1});  // not placed
    project.units[3] =
        MakeUnit({.position = 51, .instrument_type = 2, .dimmer = 1});  // a position number without a record
    project.units[4] = MakeUnit({.position = -1, .instrument_type = 2, .dimmer = 1});
    project.units[5] = MakeUnit(
        {.position = 8, .instrument_type = 2, .dimmer = 1});  // beyond the unit count: not on the plot at all
    project.positions[9] = {"GRID", 40, 0, -20, 0};
    PlotContents contents = PlotContentsOf(project);
    EXPECT_EQ(contents.units, (std::vector<int>{1}));
    EXPECT_EQ(contents.units_not_placed, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(contents.positions, (std::vector<int>{7, 9}));
    EXPECT_EQ(contents.instrument_types, (std::vector<int>{2}));
    EXPECT_TRUE(contents.focus_areas.empty());
}

TEST(PlotContentsTest, OnlyFindingsThatNameADrawnUnitMakeItStandOut) {
    Project project = NewProject("");
    project.instrument_types[1] = {"PAR", 1000, 0, 0};
    project.dimmer_count = 1;
    project.dimmers[1] = {"", 1500};
    project.circuit_count = 5;
    project.unit_count = 9;
    // A threefer ring on one circuit is a design choice: no warning.
    project.units[1] =
        MakeUnit({.position = 1, .instrument_type = 1, .circuit = 1, .dimmer = 1, .twofer = 2});
    project.units[2] =
        MakeUnit({.position = 1, .instrument_type = 1, .circuit = 1, .dimmer = 1, .twofer = 3});
    project.units[3] =
        MakeUnit({.position = 1, .instrument_type = 1, .circuit = 1, .dimmer = 1, .twofer = 1});
    // Unit 4 points at 5, which points at 6 and back: the broken link names all three.
    project.units[4] =
        MakeUnit({.position = 1, .instrument_type = 1, .circuit = 2, .dimmer = 2, .twofer = 5});
    project.units[5] =
        MakeUnit({.position = 1, .instrument_type = 1, .circuit = 2, .dimmer = 2, .twofer = 6});
    project.units[6] =
        MakeUnit({.position = 1, .instrument_type = 1, .circuit = 2, .dimmer = 2, .twofer = 5});
    // Three 1000 W units overload circuit 3 and, with units 1 and 3, dimmer 1.
    project.units[7] = MakeUnit({.position = 1, .instrument_type = 1, .circuit = 3, .dimmer = 1});
    project.units[8] = MakeUnit({.position = 1, .instrument_type = 1, .circuit = 3, .dimmer = 1});
    project.units[9] = MakeUnit({.position = 1, .instrument_type = 1, .circuit = 3, .dimmer = 1});
    project.units[2].dimmer = 0;  // unit 2 also has no dimmer, and so differs from unit 1's
    PlotContents contents = PlotContentsOf(project);

    std::vector<int> standing_out;
    for (const auto& [unit, findings] : contents.findings_by_unit) standing_out.push_back(unit);
    EXPECT_EQ(standing_out, (std::vector<int>{1, 2, 4, 5, 6}));
    EXPECT_EQ(contents.findings_by_unit[2],
              (Findings{{FindingKind::kNoDimmer, 2}, {FindingKind::kDimmerDisagreement, 1, 2}}));
    EXPECT_EQ(contents.findings_by_unit[6], (Findings{{FindingKind::kBrokenLink, 4, 5, 6}}));
    // Circuit 3 and dimmer 1 are overloaded, but those findings name a circuit and a dimmer: units 7 to 9 on
    // them do not stand out.
    EXPECT_EQ(contents.findings_by_unit.count(7), 0u);
}

TEST(PlotContentsTest, UnitNumbersAreListedWithRunsOfThreeOrMoreShortened) {
    struct Case {
        std::vector<int> numbers;
        const char* list;
    };
    const Case cases[] = {
        {{}, ""},
        {{5}, "5"},
        {{3, 4}, "3, 4"},
        {{3, 4, 5}, "3-5"},
        {{1, 3, 4, 5, 9, 10, 12, 13, 14, 15}, "1, 3-5, 9, 10, 12-15"},
    };
    for (const Case& c : cases) EXPECT_EQ(UnitNumberList(c.numbers), c.list);
}

TEST(PlotContentsTest, TextsAreBrokenAtBlanksAndLongWordsCutWithoutSplittingACharacter) {
    struct Case {
        const char* text;
        size_t width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", 10, {}},
        {"   ", 10, {}},
        {"A NO NAME PROJECT", 26, {"A NO NAME PROJECT"}},
        {"A NO NAME PROJECT", 9, {"A NO NAME", "PROJECT"}},
        {"  A   B ", 10, {"A B"}},
        {"ABCDEFGHIJ", 4, {"ABCD", "EFGH", "IJ"}},
        {"X ABCDEFGHIJ", 4, {"X", "ABCD", "EFGH", "IJ"}},
        {"\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89", 2, {"\xC3\x89\xC3\x89", "\xC3\x89\xC3\x89", "\xC3\x89"}},
        {"1, 3-5, 9", 5, {"1,", "3-5,", "9"}},
    };
    for (const Case& c : cases) EXPECT_EQ(WrapWords(c.text, c.width), c.lines) << c.text << " / " << c.width;
}

}  // namespace
}  // namespace rigbook::testing
