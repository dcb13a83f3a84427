// The layout of a plot: the scale the fit chooses on each kind of sheet and the refusal of one too large,
// and the dense rigs a real show hangs, laid out with no two texts over each other, no text on a symbol, no
// list over another or over the plan, and every unit shown exactly once.
#include "plot/plot_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>

#include "pdf/svg_pdf.h"
#include "plot/plot_fixtures.h"
#include "plot/svg_check.h"
#include "plot/svg_plot.h"
#include "storage/project_file.h"
#include "support/disk_fixtures.h"

namespace rigbook::testing {
namespace {

constexpr const char* kDate = "12-22-2026";

// One empty pipe across the stage, `feet` long and centred, named "P".
Project OnePipe(int feet) {
    Project project = NewProject(kDate);
    project.positions[1] = {"P", static_cast<int16_t>(feet), 200, static_cast<int16_t>(-(feet / 2)), 0};
    return project;
}

PlotPlan Plan(const Project& project, const char* sheet, std::optional<Scale> scale = std::nullopt) {
    return LayOutPlot(project, PlotContentsOf(project), *SheetNamed(sheet), scale, "");
}

// On ARCH D the drawing area is 2277 points wide (the sheet less the margins, the frame's inside and one
// column of 252 with its gap); a pipe of W feet with 60 points of room at each end needs W x scale + 120.
// On A1 the area is 2068.94 wide.
TEST(PlotLayoutTest, FitTakesTheLargestStandardScaleOfTheSheetsSystemThatHoldsThePlan) {
    struct Case {
        const char* sheet;
        int feet;
        const char* scale;
        PlotOutcome outcome;
    };
    const Case cases[] = {
        {"arch-d", 0, "1/2", PlotOutcome::kDrawn},
        {"arch-d", 59, "1/2", PlotOutcome::kDrawn},  // 2124 + 120
        {"arch-d", 60, "3/8", PlotOutcome::kDrawn},  // 2160 + 120 is 3 too wide at 1/2
        {"arch-d", 119, "1/4", PlotOutcome::kDrawn},
        {"arch-d", 160, "1/8", PlotOutcome::kDrawn},  // 2160 + 120 at 3/16
        {"arch-d", 239, "1/8", PlotOutcome::kDrawn},
        {"arch-d", 300, "1:121", PlotOutcome::kDrawnBelowStandard},  // 864 / 121 x 300 + 120 = 2262
        {"arch-d", 3000, "1:1202", PlotOutcome::kDrawnBelowStandard},
        {"letter", 9, "1/2", PlotOutcome::kDrawn},   // 477 points wide: 324 + 120
        {"letter", 10, "3/8", PlotOutcome::kDrawn},  // 360 + 120 is 3 too wide
        {"a1", 45, "1:20", PlotOutcome::kDrawn},     // 1944 + 120
        {"a1", 46, "1:25", PlotOutcome::kDrawn},
        {"a1", 100, "1:50", PlotOutcome::kDrawn},
        {"a1", 200, "1:100", PlotOutcome::kDrawn},
        {"a1", 300, "1:133", PlotOutcome::kDrawnBelowStandard},  // 1948.94 for the pipe
    };
    for (const Case& c : cases) {
        PlotPlan plan = Plan(OnePipe(c.feet), c.sheet);
        ASSERT_TRUE(plan.layout) << c.sheet << " " << c.feet;
        EXPECT_EQ(plan.layout->scale.name(), c.scale) << c.sheet << " " << c.feet;
        EXPECT_EQ(plan.outcome, c.outcome) << c.sheet << " " << c.feet;
        EXPECT_LE(plan.layout->plan.width(), SheetNamed(c.sheet)->width_points());
    }
}

TEST(PlotLayoutTest, AScaleAtWhichThePlanDoesNotFitIsRefusedWithTheLargestThatFits) {
    struct Case {
        const char* sheet;
        int feet;
        const char* scale;
        const char* largest;
    };
    const Case cases[] = {
        {"arch-d", 100, "1/2", "1/4"},
        {"arch-d", 100, "1:20", "1:50"},  // the largest of the asked scale's system
        {"arch-d", 1000, "1/8", "1:401"},
        {"a3", 30, "1:25", "1:50"},
    };
    for (const Case& c : cases) {
        PlotPlan plan = Plan(OnePipe(c.feet), c.sheet, ScaleNamed(c.scale));
        EXPECT_EQ(plan.outcome, PlotOutcome::kScaleTooLarge) << c.scale;
        EXPECT_FALSE(plan.layout) << c.scale;
        ASSERT_TRUE(plan.largest_fit) << c.scale;
        EXPECT_EQ(plan.largest_fit->name(), c.largest) << c.scale;
    }
    // A scale that fits is drawn at, even when a larger one would fit too.
    PlotPlan small = Plan(OnePipe(20), "arch-d", ScaleNamed("1:100"));
    EXPECT_EQ(small.outcome, PlotOutcome::kDrawn);
    ASSERT_TRUE(small.layout);
    EXPECT_EQ(small.layout->scale.name(), "1:100");
}

// ---- The dense rigs -------------------------------------------------------------------------------------

Project RigOf(std::initializer_list<std::pair<int, Position>> positions) {
    Project project = NewProject(kDate);
    project.instrument_types[1] = {"S4 26 DEG", 575, 10, 1};
    project.instrument_types[2] = {"PAR 64 MFL", 1000, 10, 1};
    project.instrument_types[3] = {"6IN FRESNEL", 500, 10, 1};
    for (const auto& [number, position] : positions) project.positions[number] = position;
    return project;
}

void Hang(Project& project, int position, int count, double first_tenths, double step_tenths) {
    for (int i = 0; i < count; ++i) {
        int u = ++project.unit_count;
        project.units[u] =
            MakeUnit({.position = position,
                      .instrument_type = 1 + u % 3,
                      .location = static_cast<int>(std::lround(first_tenths + i * step_tenths)),
                      .circuit = u % 600 + 1,
                      .dimmer = u % 500 + 1,
                      .color = u % 100 + 1});
    }
}

// 10 units on 5 feet of pipe.
Project TenOnFiveFeet() {
    Project project = RigOf({{1, {"1ST ELECTRIC", 5, 200, -2, -50}}});
    Hang(project, 1, 10, -25, 50.0 / 9);
    return project;
}

// Eleven 44-foot electrics 4 feet apart with 26 units each, and two booms of ten: 306 units.
Project ThreeHundredSix() {
    Project project = RigOf({{20, {"BOOM SR", 16, 0, -24, 0}}, {21, {"BOOM SL", 16, 0, 24, 0}}});
    for (int p = 1; p <= 11; ++p) {
        project.positions[p] = {std::string(p < 10 ? "ELECTRIC " : "ELEC ") + std::to_string(p), 44, 220, -22,
                                static_cast<int16_t>(-40 * p)};
        Hang(project, p, 26, -215, 430.0 / 25);
    }
    Hang(project, 20, 10, 20, 14);
    Hang(project, 21, 10, 20, 14);
    return project;
}

Project ThousandOnOnePipe() {
    Project project = RigOf({{1, {"LONG PIPE", 40, 200, -20, -40}}});
    Hang(project, 1, 1000, -200, 0.4);
    return project;
}

Project TwelveBoomsOfTwenty() {
    Project project = RigOf({});
    for (int b = 0; b < 12; ++b) {
        int p = 20 + b;
        project.positions[p] = {"BOOM " + std::to_string(b + 1), 20, 0,
                                static_cast<int16_t>(b % 2 == 0 ? -20 : 20),
                                static_cast<int16_t>(40 - 40 * (b / 2))};
        Hang(project, p, 20, 10, 9);
    }
    return project;
}

struct OwnedBox {
    Box box;
    std::string what;
};

// The texts of the plan and the strips of their leaders.
std::vector<OwnedBox> PlanTexts(const PlotLayout& layout) {
    std::vector<OwnedBox> texts;
    for (const PlanPosition& position : layout.positions) {
        if (position.name) texts.push_back({*position.name, "name of " + std::to_string(position.position)});
    }
    for (const PlanUnit& mark : layout.units) {
        for (const std::optional<PlacedLabel>* label : {&mark.number, &mark.info}) {
            if (!*label) continue;
            std::string what = "label of unit " + std::to_string(mark.unit);
            texts.push_back({(*label)->box, what});
            if ((*label)->leader) texts.push_back({*(*label)->leader, "leader of " + what});
        }
    }
    for (const PlanFocus& focus : layout.focus_areas) {
        if (focus.name) texts.push_back({focus.name->box, "focus name"});
    }
    for (const StageWord& word : layout.stage_words) texts.push_back({word.box, word.text});
    return texts;
}

// Pairs of boxes that overlap, by a sweep along x (the rigs hold thousands of boxes).
std::vector<std::string> Overlaps(std::vector<OwnedBox> boxes, const std::vector<OwnedBox>& others = {}) {
    std::vector<std::string> found;
    size_t own = boxes.size();
    boxes.insert(boxes.end(), others.begin(), others.end());
    std::vector<size_t> order(boxes.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return boxes[a].box.left < boxes[b].box.left; });
    for (size_t i = 0; i < order.size(); ++i) {
        for (size_t j = i + 1; j < order.size() && boxes[order[j]].box.left < boxes[order[i]].box.right;
             ++j) {
            size_t a = order[i], b = order[j];
            if (a >= own && b >= own) continue;  // two of the others are not compared
            if (Overlap(boxes[a].box, boxes[b].box)) found.push_back(boxes[a].what + " / " + boxes[b].what);
        }
    }
    return found;
}

void ExpectReadable(const Project& project, const PlotLayout& layout, const std::string& name) {
    SCOPED_TRACE(name + " at " + layout.scale.name());
    std::vector<OwnedBox> texts = PlanTexts(layout);
    // A leader meets its own label and symbol edge to edge; it may cross nothing else.
    EXPECT_EQ(Overlaps(texts), std::vector<std::string>{});
    std::vector<OwnedBox> symbols;
    for (const PlanUnit& mark : layout.units)
        symbols.push_back({mark.symbol, "symbol of " + std::to_string(mark.unit)});
    EXPECT_EQ(Overlaps(texts, symbols), std::vector<std::string>{});

    // The lists, the plan, the column and the title block stand apart, all inside the frame.
    std::vector<OwnedBox> blocks = {{layout.plan, "plan"}, {layout.title_block, "title block"}};
    for (const ListPiece& piece : layout.list_pieces)
        blocks.push_back({piece.box, "list of " + std::to_string(layout.lists[piece.list].position)});
    for (const ColumnPiece& piece : layout.column) blocks.push_back({piece.box, "column"});
    EXPECT_EQ(Overlaps(blocks), std::vector<std::string>{});
    for (const OwnedBox& block : blocks) EXPECT_TRUE(Inside(block.box, layout.frame)) << block.what;
    for (const OwnedBox& text : texts) EXPECT_TRUE(Inside(text.box, layout.plan)) << text.what;

    // Every placed unit once, on the plan or in a list.
    std::map<int, int> shown;
    for (const PlanUnit& mark : layout.units) {
        if (!mark.listed) ++shown[mark.unit];
    }
    for (const ListPiece& piece : layout.list_pieces) {
        const SideList& list = layout.lists[piece.list];
        if (!list.units_here) continue;
        for (int row = 0; row < piece.row_count; ++row) ++shown[list.units[piece.first_row + row]];
    }
    std::vector<int> placed = PlotContentsOf(project).units;
    EXPECT_EQ(shown.size(), placed.size());
    for (int u : placed) EXPECT_EQ(shown[u], 1) << "unit " << u;
}

struct DenseCase {
    const char* name;
    Project (*rig)();
    const char* sheet;
    std::optional<Scale> scale;
};

TEST(PlotLayoutTest, DenseRigsAreLaidOutWithEveryLabelClearAndEveryUnitOnce) {
    const DenseCase cases[] = {
        {"ten_on_five_feet", TenOnFiveFeet, "arch-d", std::nullopt},
        {"ten_on_five_feet_eighth", TenOnFiveFeet, "arch-d", ScaleNamed("1/8")},
        {"three_hundred_six", ThreeHundredSix, "arch-d", std::nullopt},
        {"three_hundred_six_quarter", ThreeHundredSix, "arch-d", ScaleNamed("1/4")},
        {"three_hundred_six_eighth", ThreeHundredSix, "arch-d", ScaleNamed("1/8")},
        {"three_hundred_six_a1", ThreeHundredSix, "a1", std::nullopt},
        {"thousand_on_one_pipe", ThousandOnOnePipe, "arch-d", std::nullopt},
        {"twelve_booms", TwelveBoomsOfTwenty, "arch-d", std::nullopt},
        {"twelve_booms_tabloid", TwelveBoomsOfTwenty, "tabloid", std::nullopt},
        {"ten_on_five_feet_letter", TenOnFiveFeet, "letter", std::nullopt},
    };
    for (const DenseCase& c : cases) {
        Project project = c.rig();
        PlotContents contents = PlotContentsOf(project);
        PlotPlan plan = LayOutPlot(project, contents, *SheetNamed(c.sheet), c.scale, "DENSE");
        ASSERT_TRUE(plan.layout) << c.name;
        ExpectReadable(project, *plan.layout, c.name);
        std::string svg = SvgOfLayout(project, contents, *plan.layout, "DENSE", kDate);
        EXPECT_EQ(SvgCheckFailure(svg, c.name), "") << c.name;
        // The ids in the document: each placed unit exactly once.
        std::map<std::string, int> ids;
        static const std::regex kId("id=\"(unit-[0-9]+)\"");
        for (auto m = std::sregex_iterator(svg.begin(), svg.end(), kId); m != std::sregex_iterator(); ++m)
            ++ids[(*m)[1]];
        EXPECT_EQ(ids.size(), contents.units.size()) << c.name;
        for (const auto& [id, count] : ids) EXPECT_EQ(count, 1) << c.name << " " << id;
    }
}

TEST(PlotLayoutTest, TheThreeHundredUnitRigAtFitAndAtAQuarterInch) {
    Project project = ThreeHundredSix();
    PlotPlan fit = Plan(project, "arch-d");
    ASSERT_TRUE(fit.layout);
    EXPECT_EQ(fit.layout->scale.name(), "3/8");
    // At the fit scale and at 1/4" every electric is labelled in place; only the booms have lists.
    for (const char* scale : {"3/8", "1/4"}) {
        PlotPlan plan = Plan(project, "arch-d", ScaleNamed(scale));
        ASSERT_TRUE(plan.layout) << scale;
        for (const PlanPosition& position : plan.layout->positions)
            EXPECT_EQ(position.labels, PositionLabels::kInPlace) << scale << " " << position.position;
        EXPECT_EQ(plan.layout->lists.size(), 2u) << scale;
    }
    // At 1/8" the electrics 36 points apart cannot hold their labels: they are listed beside the plan.
    PlotPlan eighth = Plan(project, "arch-d", ScaleNamed("1/8"));
    ASSERT_TRUE(eighth.layout);
    EXPECT_GT(eighth.layout->lists.size(), 2u);
}

TEST(PlotLayoutTest, AThousandUnitsOnOnePipeAreListedInColumnsBesideTheSymbols) {
    Project project = ThousandOnOnePipe();
    PlotPlan plan = Plan(project, "arch-d");
    ASSERT_TRUE(plan.layout);
    ASSERT_EQ(plan.layout->positions.size(), 1u);
    EXPECT_EQ(plan.layout->positions[0].labels, PositionLabels::kSymbolsOnly);
    ASSERT_EQ(plan.layout->lists.size(), 1u);
    EXPECT_TRUE(plan.layout->lists[0].units_here);
    EXPECT_GT(plan.layout->list_pieces.size(), 5u) << "a list of 1000 rows is continued across columns";
    // On a letter sheet the lists alone are wider than the sheet.
    EXPECT_EQ(Plan(project, "letter").outcome, PlotOutcome::kSheetTooSmall);
}

// The demonstration show: 24 units, four pipes 36 and 40 feet wide, two booms, a plan 50 feet deep. It fits
// a tabloid sheet at 1/8" (40 feet is 5 inches, 50 feet 6.25) with its booms listed beside the plan, and a
// letter sheet, too shallow for 1/8", at the largest whole ratio at which the plan and its lists fit, with
// the lists below the plan.
TEST(PlotLayoutTest, TheDemonstrationShowFitsSmallSheetsWithItsListsWhereThereIsRoom) {
    ProjectFileRead demo = ReadProjectFileText(TestDataText("../../examples/DEMO.DAT"), NewProject(kDate));
    ASSERT_TRUE(demo.project) << demo.refusal;
    const Project& project = *demo.project;
    struct Case {
        const char* sheet;
        std::optional<Scale> scale;
        PlotOutcome outcome;
        bool lists_below;
    };
    const Case cases[] = {
        {"tabloid", std::nullopt, PlotOutcome::kDrawn, false},
        {"tabloid", ScaleNamed("1/8"), PlotOutcome::kDrawn, false},
        {"letter", std::nullopt, PlotOutcome::kDrawnBelowStandard, true},
        {"arch-d", std::nullopt, PlotOutcome::kDrawn, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        PlotPlan plan = Plan(project, c.sheet, c.scale);
        ASSERT_TRUE(plan.layout);
        EXPECT_EQ(plan.outcome, c.outcome);
        ExpectReadable(project, *plan.layout, c.sheet);
        ASSERT_FALSE(plan.layout->lists.empty());
        for (const SideList& list : plan.layout->lists) EXPECT_EQ(list.below, c.lists_below);
        for (const ListPiece& piece : plan.layout->list_pieces) {
            if (c.lists_below) {
                EXPECT_GE(piece.box.top, plan.layout->plan.bottom);
            }
        }
    }
    EXPECT_EQ(Plan(project, "tabloid").layout->scale.name(), "1/8");
    EXPECT_EQ(Plan(project, "arch-d").layout->scale.name(), "3/8");
    // On letter no larger ratio fits, down to the smallest picture 1/8" would give (1:96).
    Scale letter = Plan(project, "letter").layout->scale;
    ASSERT_TRUE(letter.ratio);
    for (int per = letter.per - 1; per > 96; --per)
        EXPECT_FALSE(Plan(project, "letter", Scale{true, 1, per}).layout) << "1:" << per;
}

TEST(PlotLayoutTest, ThePdfOfADenseRigIsOnePageOfTheSheetsSize) {
    Project project = ThreeHundredSix();
    PlotDrawing drawing = DrawPlot(project, *SheetNamed("arch-d"), ScaleNamed("1/4"), "DENSE", kDate);
    SvgPdf pdf = PdfOfSvg(drawing.svg, 2592, 1728);
    ASSERT_EQ(pdf.error, "");
    EXPECT_EQ(PdfCheckFailure(pdf.pdf, "three_hundred_six", 2592, 1728), "");
}

}  // namespace
}  // namespace rigbook::testing
