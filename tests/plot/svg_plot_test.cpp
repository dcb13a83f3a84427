// The whole light plot: the exact document of the small fixture plot (regenerated only on demand, see
// below), true size and true scale on every sheet at every scale, and for projects at the edges (empty,
// 16-bit extremes, texts that need escaping, every table full) a document that xmllint and rsvg-convert
// take and whose every coordinate lies on the sheet.
#include "plot/svg_plot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>

#include "fixtures/project_fixtures.h"
#include "plot/plot_fixtures.h"
#include "plot/sheet_column.h"
#include "plot/svg_check.h"
#include "storage/project_file.h"
#include "support/disk_fixtures.h"

namespace rigbook::testing {
namespace {

constexpr const char* kDate = "12-22-2026";

// Set to 1 to write tests/data/small_plot.svg anew from the program; review the picture by eye
// (rsvg-convert -w 2400 tests/data/small_plot.svg -o small_plot.png) before committing it.
constexpr const char* kRegenerate = "RIGBOOK_REGENERATE_PLOT";

// The document passes both programs and every x and y it holds lies on its sheet, in points.
void ExpectSoundPicture(const std::string& svg, const std::string& name) {
    EXPECT_EQ(SvgCheckFailure(svg, name), "");
    std::smatch view;
    ASSERT_TRUE(std::regex_search(svg, view, std::regex("viewBox=\"0 0 ([0-9.]+) ([0-9.]+)\""))) << name;
    double width = std::stod(view[1]);
    double height = std::stod(view[2]);
    SvgNumbers numbers = NumbersOf(svg);
    ASSERT_TRUE(numbers.all_finite) << name;
    std::regex translate("translate\\((-?[0-9.]+) (-?[0-9.]+)\\)");
    for (auto m = std::sregex_iterator(svg.begin(), svg.end(), translate); m != std::sregex_iterator(); ++m) {
        double x = std::stod((*m)[1]);
        double y = std::stod((*m)[2]);
        ASSERT_TRUE(x >= 0 && x <= width && y >= 0 && y <= height) << name << ": " << (*m)[0];
    }
    for (double size : numbers.sizes) ASSERT_GE(size, 0) << name;
}

TEST(SvgPlotTest, TheSmallPlotIsDrawnExactlyAsItsExpectedPicture) {
    std::string svg = SvgPlot(SmallLightPlot(), kNoNameTitle, kDate);
    const char* regenerate = std::getenv(kRegenerate);
    if (regenerate != nullptr && std::string(regenerate) == "1") {
        std::ofstream(std::string(RIGBOOK_TEST_DATA) + "/small_plot.svg", std::ios::binary) << svg;
        GTEST_SKIP() << "wrote tests/data/small_plot.svg: review it before committing";
    }
    EXPECT_EQ(svg, TestDataText("small_plot.svg"));
    ExpectSoundPicture(svg, "small_plot");
}

// Two units five feet apart on a pipe: on every sheet at every scale the document is the sheet's size, the
// view box is the sheet in points, the units' groups stand exactly five feet apart at the scale, and the
// title block names the scale.
TEST(SvgPlotTest, EverySheetAtEveryScaleIsTrueSizeAndTrueScale) {
    Project project = NewProject(kDate);
    project.positions[1] = {"PIPE", 6, 200, -3, -20};
    project.instrument_types[1] = {"S4 26 DEG", 575, 10, 1};
    project.unit_count = 2;
    project.units[1] =
        MakeUnit({.position = 1, .instrument_type = 1, .location = -25, .circuit = 1, .dimmer = 1});
    project.units[2] =
        MakeUnit({.position = 1, .instrument_type = 1, .location = 25, .circuit = 2, .dimmer = 2});
    const char* sizes[][2] = {{"11in", "8.5in"},  {"17in", "11in"},   {"24in", "18in"},
                              {"36in", "24in"},   {"48in", "36in"},   {"420mm", "297mm"},
                              {"594mm", "420mm"}, {"841mm", "594mm"}, {"1189mm", "841mm"}};
    std::regex unit_group("<g id=\"unit-([12])\" transform=\"translate\\((-?[0-9.]+) (-?[0-9.]+)\\)\"");
    for (size_t s = 0; s < kSheets.size(); ++s) {
        const Sheet& sheet = kSheets[s];
        std::string root = "width=\"" + std::string(sizes[s][0]) + "\" height=\"" + std::string(sizes[s][1]) +
                           "\" viewBox=\"0 0 " + SvgNumber(sheet.width_points()) + " " +
                           SvgNumber(sheet.height_points()) + "\"";
        for (const Scale& scale : kStandardScales) {
            SCOPED_TRACE(std::string(sheet.name) + " at " + scale.name());
            PlotDrawing drawing = DrawPlot(project, sheet, scale, "", kDate);
            ASSERT_EQ(drawing.outcome, PlotOutcome::kDrawn);
            EXPECT_EQ(drawing.scale, scale);
            EXPECT_NE(drawing.svg.find(root), std::string::npos);
            double x[3] = {};
            double y[3] = {};
            for (auto m = std::sregex_iterator(drawing.svg.begin(), drawing.svg.end(), unit_group);
                 m != std::sregex_iterator(); ++m) {
                x[std::stoi((*m)[1])] = std::stod((*m)[2]);
                y[std::stoi((*m)[1])] = std::stod((*m)[3]);
            }
            EXPECT_NEAR(x[2] - x[1], 5 * scale.points_per_foot(), 0.011);
            EXPECT_EQ(y[1], y[2]);
            EXPECT_NE(drawing.svg.find(">" + XmlText(scale.words()) + "</text>"), std::string::npos);
        }
    }
    // The scale bar of 1/2" on ARCH D: four steps of one foot, 36 points each; of 1:20 on A1 in metres.
    PlotDrawing half = DrawPlot(project, *SheetNamed("arch-d"), ScaleNamed("1/2"), "", kDate);
    EXPECT_NE(half.svg.find("width=\"36\" height=\"6\""), std::string::npos);
    EXPECT_NE(half.svg.find(">SCALE IN FEET</text>"), std::string::npos);
    PlotDrawing metric = DrawPlot(project, *SheetNamed("a1"), ScaleNamed("1:20"), "", kDate);
    EXPECT_NE(metric.svg.find(">SCALE IN METERS</text>"), std::string::npos);
    // 0.2 m at 1:20 is 10 mm of the sheet: 28.35 points.
    EXPECT_NE(metric.svg.find("width=\"28.35\" height=\"6\""), std::string::npos);
    EXPECT_NE(metric.svg.find(">0.4</text>"), std::string::npos);
}

TEST(SvgPlotTest, AnEmptyProjectGivesTheStageLinesOnly) {
    std::string svg = SvgPlot(NewProject(kDate), kNoNameTitle, kDate);
    ExpectSoundPicture(svg, "empty");
    EXPECT_NE(svg.find(">CENTER LINE<"), std::string::npos);
    EXPECT_NE(svg.find(">PLASTER LINE<"), std::string::npos);
    EXPECT_NE(svg.find(">SCALE: 1/2&quot; = 1&apos;-0&quot;<"), std::string::npos);
    EXPECT_EQ(svg.find("id=\"unit-"), std::string::npos);
    EXPECT_EQ(svg.find("INSTRUMENT TYPES"), std::string::npos);
    EXPECT_EQ(svg.find("UNITS NOT PLACED"), std::string::npos);
    EXPECT_NE(svg.find(">LIGHT PLOT<"), std::string::npos);
    EXPECT_NE(svg.find(">DATE 12-22-2026<"), std::string::npos);
}

TEST(SvgPlotTest, The16BitExtremesGiveAFinitePictureAtAWholeRatio) {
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
    PlotDrawing drawing = DrawPlot(project, *SheetNamed(kDefaultSheet), std::nullopt, "", kDate);
    EXPECT_EQ(drawing.outcome, PlotOutcome::kDrawnBelowStandard);
    EXPECT_TRUE(drawing.scale.ratio);
    EXPECT_GT(drawing.scale.per, 10000);
    ExpectSoundPicture(drawing.svg, "extremes");
    EXPECT_NE(drawing.svg.find(">-3276.8</text>"),
              std::string::npos);  // the lowest place on the tower, exactly
    EXPECT_NE(drawing.svg.find(">" + drawing.scale.words() + "</text>"), std::string::npos);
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

TEST(SvgPlotTest, EveryFullTableAndTheDemonstrationShowGiveSoundPictures) {
    ExpectSoundPicture(SvgPlot(LargestProject(), "EVERY TABLE FULL", kDate), "largest");
    // The README's picture is drawn from the demonstration show.
    ProjectFileRead demo = ReadProjectFileText(TestDataText("../../examples/DEMO.DAT"), NewProject(kDate));
    ASSERT_TRUE(demo.project) << demo.refusal;
    ExpectSoundPicture(SvgPlot(*demo.project, "DEMO SHOW", kDate), "demo");
}

TEST(SvgPlotTest, ALongLegendAndManyUnitsNotPlacedContinueInMoreColumns) {
    // Fifty types on one pipe, and every other unit above 50 not placed.
    Project project = NewProject(kDate);
    project.positions[1] = {"PIPE", 40, 200, -20, -40};
    for (int t = 1; t <= Project::kInstrumentTypes; ++t) project.instrument_types[t] = {"TYPE", 500, 0, 0};
    project.unit_count = 200;
    for (int u = 1; u <= project.unit_count; ++u) {
        bool placed = u <= 50 || u % 2 == 1;
        project.units[u] = MakeUnit({.position = placed ? 1 : 0,
                                     .instrument_type = 1 + (u - 1) % Project::kInstrumentTypes,
                                     .location = u * 2 - 200,
                                     .dimmer = 1});
    }
    PlotDrawing drawing =
        DrawPlot(project, *SheetNamed("tabloid"), std::nullopt, std::string(60, 'T'), kDate);
    ASSERT_FALSE(drawing.svg.empty());
    ExpectSoundPicture(drawing.svg, "tall");
    EXPECT_NE(drawing.svg.find(">INSTRUMENT TYPES (CONT.)</text>"), std::string::npos);
    EXPECT_NE(drawing.svg.find(">52, 54, 56, 58, 60, 62, 64, 66, 68, 70,</text>"), std::string::npos);
    // The title is cut into lines of 22 characters.
    EXPECT_NE(drawing.svg.find(">" + std::string(22, 'T') + "</text>"), std::string::npos);
    EXPECT_NE(drawing.svg.find(">" + std::string(16, 'T') + "</text>"), std::string::npos);
}

TEST(SvgPlotTest, ListsOfVerticalPositionsShowTheirUnitsHighestFirstInTheOrderOfTheirSpots) {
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
    size_t at = svg.find(">BOOM A</text>");
    ASSERT_NE(at, std::string::npos);
    for (const char* height : {">14.0<", ">10.0<", ">6.0<", ">2.0<"}) {
        size_t next = svg.find(height, at);
        ASSERT_NE(next, std::string::npos) << height;
        at = next;
    }
    EXPECT_LT(at, svg.find(">BOOM B</text>"));
    EXPECT_LT(svg.find(">BOOM C</text>"), svg.find(">BOOM A</text>"));  // the most upstage on top
    EXPECT_LT(svg.find(">BOOM A</text>"), svg.find(">BOOM B</text>"));
    // Stage-left booms point toward the centre line: their symbols are turned to face left.
    EXPECT_NE(svg.find("<g transform=\"rotate(270)\">"), std::string::npos);
}

}  // namespace
}  // namespace rigbook::testing
