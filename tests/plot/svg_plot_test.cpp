// The whole light plot: the exact document for the small fixture plot, and for projects at the edges (empty,
// 16-bit extremes, texts that need escaping, every table full) a document that xmllint and rsvg-convert take
// and whose every coordinate lies on the sheet.
#include "plot/svg_plot.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <set>

#include "fixtures/project_fixtures.h"
#include "plot/plot_fixtures.h"
#include "plot/svg_check.h"
#include "plot/unit_symbol.h"
#include "storage/project_file.h"
#include "support/disk_fixtures.h"

namespace rigbook::testing {
namespace {

constexpr const char* kDate = "12-22-2026";

// The document passes both programs and every x and y it holds lies on its sheet.
void ExpectSoundPicture(const std::string& svg, const std::string& name) {
    EXPECT_EQ(SvgCheckFailure(svg, name), "");
    SvgNumbers numbers = NumbersOf(svg);
    ASSERT_TRUE(numbers.all_finite) << name;
    ASSERT_GE(numbers.sizes.size(), 2u) << name;
    double width = numbers.sizes[0];  // the svg element's own width and height come first
    double height = numbers.sizes[1];
    for (double x : numbers.xs) ASSERT_TRUE(x >= 0 && x <= width) << name << ": x " << x;
    for (double y : numbers.ys) ASSERT_TRUE(y >= 0 && y <= height) << name << ": y " << y;
    for (double size : numbers.sizes) ASSERT_GE(size, 0) << name;
}

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(SvgPlotTest, TheSmallPlotIsDrawnExactlyAsItsExpectedPicture) {
    std::string svg = SvgPlot(SmallLightPlot(), kNoNameTitle, kDate);
    EXPECT_EQ(svg, TestDataText("small_plot.svg"));
    ExpectSoundPicture(svg, "small_plot");
}

TEST(SvgPlotTest, AnEmptyProjectGivesTheStageLinesOnly) {
    std::string svg = SvgPlot(NewProject(kDate), kNoNameTitle, kDate);
    ExpectSoundPicture(svg, "empty");
    // The crossing of the two lines stands in the middle of the plan's frame.
    EXPECT_NE(svg.find("<line x1=\"450\" y1=\"20\" x2=\"450\" y2=\"830\" stroke-dasharray=\"14 4 3 4\"/>"),
              std::string::npos);
    EXPECT_NE(svg.find("<line x1=\"20\" y1=\"425\" x2=\"880\" y2=\"425\" stroke-dasharray=\"8 4\"/>"),
              std::string::npos);
    EXPECT_NE(svg.find(">CENTER LINE<"), std::string::npos);
    EXPECT_NE(svg.find(">PLASTER LINE<"), std::string::npos);
    // No position, unit or area: no pipe, no spot, no list, no legend of types, no box of units not placed.
    EXPECT_EQ(Count(svg, "stroke-width=\"2.5\""), 0);
    EXPECT_EQ(Count(svg, "r=\"4\""), 0);
    EXPECT_EQ(Count(svg, "width=\"170\""), 0);
    EXPECT_EQ(svg.find("INSTRUMENT TYPES"), std::string::npos);
    EXPECT_EQ(svg.find("UNITS NOT PLACED"), std::string::npos);
    EXPECT_NE(svg.find(">LIGHT PLOT<"), std::string::npos);
    EXPECT_NE(svg.find(">DATE 12-22-2026<"), std::string::npos);
}

TEST(SvgPlotTest, The16BitExtremesGiveAFinitePictureThatFitsTheSheet) {
    Project project = NewProject(kDate);
    project.positions[1] = {"FAR ACROSS", 32767, 2000, -32768, -32768};
    project.positions[19] = {"FAR DOWN", 32767, 0, 32767, 32767};
    project.positions[20] = {"TOWER SR", 32767, 0, -32768, 32767};
    project.positions[39] = {"TOWER SL", 1, 0, 32767, -32768};
    project.positions[50] = {"FAR UP", 32767, 0, 32767, -32768};
    project.focus_areas[1] = {"CORNER", 1000, -32768, 32767};
    project.focus_areas[2] = {"OTHER", 1000, 32767, -32768};
    project.instrument_types[1] = {"BIG", 32767, 0, 0};
    project.unit_count = 6;
    project.units[1] = MakeUnit(
        {.position = 1, .instrument_type = 1, .location = 32767, .circuit = 1, .dimmer = 1, .color = 9999});
    project.units[2] = MakeUnit({.position = 1,
                                 .instrument_type = 1,
                                 .location = -32768,
                                 .circuit = 600,
                                 .dimmer = 500,
                                 .twofer = 1000,
                                 .color = -32768});
    project.units[3] = MakeUnit({.position = 20, .instrument_type = 1, .location = 32767});
    project.units[4] = MakeUnit({.position = 39, .instrument_type = 1, .location = -32768});
    project.units[5] = MakeUnit({.position = 50, .instrument_type = 1, .location = 32767, .twofer = 6});
    project.units[6] = MakeUnit({.position = 50, .instrument_type = 1, .location = -32768, .twofer = 5});
    std::string svg = SvgPlot(project, kNoNameTitle, kDate);
    ExpectSoundPicture(svg, "extremes");
    EXPECT_NE(svg.find(">-3276.8</text>"), std::string::npos);  // the lowest place on the tower, exactly
}

TEST(SvgPlotTest, TextsFromTheProjectAndTheTitleAreEscaped) {
    Project project = NewProject(kDate);
    project.positions[3] = {"A\"B'C <&>", 10, 0, 0, 0};
    project.positions[25] = {"]]> \x80\xFF", 10, 0, 5, 0};
    project.focus_areas[1] = {"<X>", 1, 0, 0};
    project.instrument_types[1] = {"</text>", 500, 0, 0};
    project.unit_count = 2;
    project.units[1] = MakeUnit({.position = 3, .instrument_type = 1, .location = 50});
    project.units[2] = MakeUnit({.position = 25, .instrument_type = 1, .location = 50});
    std::string svg = SvgPlot(project, "HAMLET & <CO>\x01", kDate);
    ExpectSoundPicture(svg, "escaped");
    EXPECT_NE(svg.find(">A&quot;B&apos;C &lt;&amp;&gt;</text>"), std::string::npos);
    EXPECT_NE(svg.find(">]]&gt; \xEF\xBF\xBD\xEF\xBF\xBD</text>"), std::string::npos);
    EXPECT_NE(svg.find(">&lt;X&gt;</text>"), std::string::npos);
    EXPECT_NE(svg.find(">&lt;/text&gt;</text>"), std::string::npos);
    EXPECT_NE(svg.find("<title>LIGHT PLOT - HAMLET &amp; &lt;CO&gt;\xEF\xBF\xBD</title>"), std::string::npos);
}

TEST(SvgPlotTest, EveryFullTableAndTheShowSizedPlotGiveSoundPictures) {
    ExpectSoundPicture(SvgPlot(LargestProject(), "EVERY TABLE FULL", kDate), "largest");
    // The README's picture is drawn from the demonstration show.
    ProjectFileRead demo = ReadProjectFileText(TestDataText("../../examples/DEMO.DAT"), NewProject(kDate));
    ASSERT_TRUE(demo.project) << demo.refusal;
    ExpectSoundPicture(SvgPlot(*demo.project, kNoNameTitle, kDate), "demo");
}

TEST(SvgPlotTest, ALongLegendAndManyUnitsNotPlacedMakeTheSheetTallerWithTheTitleBlockAtItsFoot) {
    Project project = NewProject(kDate);
    for (int t = 1; t <= Project::kInstrumentTypes; ++t) project.instrument_types[t] = {"TYPE", 500, 0, 0};
    project.unit_count = Project::kUnits;
    for (int u = 1; u <= Project::kUnits; ++u) {
        project.units[u] = MakeUnit({.position = u % 2 == 0 ? 0 : 1 + u % 19,
                                     .instrument_type = 1 + (u / 2) % Project::kInstrumentTypes,
                                     .dimmer = 1});
    }
    std::string title(200, 'T');
    std::string svg = SvgPlot(project, title, kDate);
    ExpectSoundPicture(svg, "tall");
    double height = NumbersOf(svg).sizes[1];
    EXPECT_GT(height, 850);
    // The title is cut into eight lines (seven of 26 characters); the date sits 20 below the last of them, in
    // a block that ends 70 below that line and 20 above the foot of the sheet.
    std::smatch date;
    ASSERT_TRUE(std::regex_search(svg, date, std::regex("<text x=\"910\" y=\"([0-9.]+)\"[^>]*>DATE ")));
    EXPECT_DOUBLE_EQ(std::stod(date[1]), height - 20 - 70 + 20);
    EXPECT_EQ(Count(svg, std::string(26, 'T') + "</text>"), 7);
    EXPECT_EQ(Count(svg, ">" + std::string(18, 'T') + "</text>"), 1);
    EXPECT_NE(svg.find(">2, 4, 6, 8, 10, 12, 14, 16, 18, 20,</text>"), std::string::npos);
}

TEST(SvgPlotTest, ListsOfVerticalPositionsShowTheirUnitsHighestFirstAndNeverOverlap) {
    Project project = NewProject(kDate);
    project.positions[21] = {"BOOM A", 14, 0, 10, 0};
    project.positions[22] = {"BOOM B", 14, 0, 10, 5};
    project.positions[23] = {"BOOM C", 14, 0, 10, -5};
    project.instrument_types[1] = {"PAR", 500, 0, 0};
    project.unit_count = 12;
    const int heights[] = {20, 100, 60, 140};
    for (int u = 1; u <= 12; ++u)
        project.units[u] = MakeUnit({.position = 21 + (u - 1) / 4,
                                     .instrument_type = 1,
                                     .location = heights[(u - 1) % 4],
                                     .circuit = u,
                                     .dimmer = 1});
    std::string svg = SvgPlot(project, kNoNameTitle, kDate);
    ExpectSoundPicture(svg, "lists");

    // Each list holds its units from the top of the boom down.
    size_t list_a = svg.find(">BOOM A</text>");
    ASSERT_NE(list_a, std::string::npos);
    size_t at = list_a;
    for (const char* height : {">14.0<", ">10.0<", ">6.0<", ">2.0<"}) {
        size_t next = svg.find(height, at);
        ASSERT_NE(next, std::string::npos) << height;
        at = next;
    }
    EXPECT_LT(at, svg.find(">BOOM B</text>"));

    // The three lists stand in the stage-left strip one below the other, in the order of their spots.
    std::regex list_box("<rect x=\"700\" y=\"([0-9.]+)\" width=\"170\" height=\"([0-9.]+)\"");
    std::vector<std::pair<double, double>> boxes;
    for (auto m = std::sregex_iterator(svg.begin(), svg.end(), list_box); m != std::sregex_iterator(); ++m) {
        boxes.emplace_back(std::stod((*m)[1]), std::stod((*m)[2]));
    }
    ASSERT_EQ(boxes.size(), 3u);
    for (size_t i = 1; i < boxes.size(); ++i) {
        EXPECT_GE(boxes[i].first, boxes[i - 1].first + boxes[i - 1].second + 10) << i;
    }
    EXPECT_LT(svg.find(">BOOM C</text>"), svg.find(">BOOM A</text>"));  // the most upstage on top
    EXPECT_LT(svg.find(">BOOM A</text>"), svg.find(">BOOM B</text>"));
}

TEST(SvgPlotTest, EverySymbolNumberDrawsADifferentSymbol) {
    std::set<std::string> symbols;
    for (int index = 0; index < kDistinctSymbols; ++index) {
        SvgWriter svg(10, 10, {});
        DrawUnitSymbol(svg, index, {5, 5}, 5, {"#000000", 1});
        symbols.insert(svg.Finish());
    }
    EXPECT_EQ(symbols.size(), static_cast<size_t>(kDistinctSymbols));
    EXPECT_GT(kDistinctSymbols, Project::kInstrumentTypes);  // type 0 and types 1 to 50 each have their own
}

}  // namespace
}  // namespace rigbook::testing
