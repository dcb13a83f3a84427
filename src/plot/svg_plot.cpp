// The plan of the light plot: stage lines, focus areas, positions, units and twofer links; the column
// beside it comes from the sheet column.
#include "plot/svg_plot.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "model/findings.h"
#include "model/record_lookup.h"
#include "plot/plot_contents.h"
#include "plot/plot_geometry.h"
#include "plot/sheet_column.h"
#include "plot/svg_writer.h"
#include "plot/unit_marks.h"

namespace rigbook {

namespace {

constexpr std::string_view kFontFamily = "DejaVu Sans, Helvetica, Arial, sans-serif";
constexpr std::string_view kDocumentTitle = "LIGHT PLOT - ";
constexpr std::string_view kCentreLine = "CENTER LINE";
constexpr std::string_view kPlasterLine = "PLASTER LINE";
constexpr std::string_view kHouse = "HOUSE";
constexpr std::string_view kUnnamedPosition = "POSITION ";
constexpr std::string_view kHeightWord = "HIGH";
constexpr std::string_view kFindingSeparator = "; ";

// The sheet: the plan on the left, the column on the right.
constexpr double kSheetWidth = 1200;
constexpr double kSmallestSheetHeight = 850;
constexpr double kSheetMargin = 20;
constexpr double kPlanWidth = 860;
constexpr double kColumnLeft = 900;
constexpr double kColumnWidth = 280;
constexpr double kFrameWidth = 1;

// Room around the plan for the labels beside what is drawn.
constexpr double kLabelMargin = 40;

constexpr std::string_view kStageLineGrey = "#555555";
constexpr double kStageLineWidth = 0.8;
constexpr std::string_view kCentreLineDashes = "14 4 3 4";
constexpr std::string_view kPlasterLineDashes = "8 4";
constexpr double kStageFontSize = 9;
constexpr double kStageLabelInset = 6;
constexpr double kCentreLabelDrop = 12;
constexpr double kPlasterLabelDrop = 11;
constexpr double kHouseLabelRise = 8;

constexpr double kPipeWidth = 2.5;
constexpr double kPositionFontSize = 10;
constexpr double kAcrossNameRise = 19;
constexpr double kUpstageNameDrop = 16;
constexpr double kSpotRadius = 4;

// The list of a vertical position's units, from its top left corner.
constexpr double kListWidth = 170;
constexpr double kListGap = 10;          // between the lists, and from the frame
constexpr double kListStrip = 210;       // the strip of the area the lists stand in
constexpr double kListTopAboveSpot = 7;  // a list is level with its spot where it can be
constexpr double kLeaderWidth = 0.6;
constexpr double kListTitleBaseline = 11;
constexpr double kListTitleFontSize = 9;
constexpr double kListHeaderBaseline = 21;
constexpr double kListHeaderFontSize = 6.5;
constexpr double kListRowStep = 10;
constexpr double kListRowFontSize = 8;
constexpr double kListRowCentreRise = 3;  // from a row's baseline to its symbol's centre
constexpr double kListBottom = 4;
constexpr double kListTextX = 6;
constexpr double kListSymbolX = 10;
constexpr std::string_view kListFrame = "#808080";
// The right edges of the list's columns: unit, height, circuit, dimmer, colour.
constexpr double kListColumnEnds[] = {44, 80, 108, 134, 164};

std::string NumberOrBlank(int number) {
    return number == 0 ? std::string() : std::to_string(number);
}

// A height in tenths of a foot as feet with one decimal, exactly: 125 gives "12.5".
std::string TenthsText(int tenths) {
    int magnitude = tenths < 0 ? -tenths : tenths;
    return (tenths < 0 ? "-" : "") + std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10);
}

std::string PositionName(const Project& project, int p) {
    const std::string& name = project.positions[p].name;
    return name.empty() ? std::string(kUnnamedPosition) + std::to_string(p) : name;
}

std::string FocusName(const Project& project, int f) {
    const std::string& name = project.focus_areas[f].name;
    return name.empty() ? std::to_string(f) : name;
}

// A finding's words and numbers, one blank between each: "TWOFER CIRCUIT 4 9", "CIRCUIT OVERLOAD 12 LOAD =
// 2500".
std::string FindingText(const ErrorFinding& finding) {
    const FindingParts parts = PartsOf(finding);
    std::string text(BareWord(parts.words));
    for (const FindingNumber& number : parts.numbers()) {
        if (!number.caption.empty()) text += " " + std::string(BareWord(number.caption));
        text += " " + std::to_string(number.value);
    }
    return text;
}

// The findings that name a unit, as the all-errors test words them, for the tooltip of its mark.
std::string FindingsText(const std::vector<ErrorFinding>& findings) {
    std::string text;
    for (const ErrorFinding& finding : findings) {
        if (!text.empty()) text += kFindingSeparator;
        text += FindingText(finding);
    }
    return text;
}

// The units of a vertical position, highest first, as its list beside the spot shows them.
struct PositionList {
    int position = 0;
    SheetPoint spot;
    double left = 0;
    double top = 0;
    SheetPoint leader_end;  // where the leader from the spot meets the list
    std::vector<int> units;
    double height() const {
        return kListHeaderBaseline + kListRowStep * static_cast<double>(units.size()) + kListBottom;
    }
    SheetPoint SymbolCentre(size_t row) const {
        return {left + kListSymbolX,
                top + kListHeaderBaseline + kListRowStep * static_cast<double>(row + 1) - kListRowCentreRise};
    }
};

// The lists of stage left positions stand on the right of the sheet, the others on the left: off stage.
bool ListsToTheRight(const Project& project, int p) {
    return project.positions[p].to_centerline > 0;
}

class PlanDrawing {
public:
    PlanDrawing(const Project& project, const PlotContents& contents, SvgWriter& svg, const SheetArea& area)
        : project_(project),
          contents_(contents),
          svg_(svg),
          area_(area),
          view_(PlanView::Fitting(PlanBoundsOf(project, contents), area, Margins())) {}

    double scale() const { return view_.scale(); }

    void Draw() {
        LayOutLists();
        DrawStage();
        DrawFocusAreas();
        DrawPositions();
        DrawTwoferLinks();
        DrawPlanUnits();
        for (const PositionList& list : lists_) DrawList(list);
    }

private:
    const Unit& unit(int u) const { return project_.units[u]; }

    // A side of the plan with a vertical position keeps a strip of the area for the lists of its units.
    SheetMargins Margins() const {
        SheetMargins margins = {kLabelMargin, kLabelMargin, kLabelMargin, kLabelMargin};
        for (int p : contents_.positions) {
            if (PositionClass(p) != PositionKind::kVertical) continue;
            double& side = ListsToTheRight(project_, p) ? margins.right : margins.left;
            side = std::max(side, kListStrip);
        }
        return margins;
    }

    UnitEmphasis EmphasisOf(int u) const {
        return {unit(u).twofer != 0, contents_.findings_by_unit.count(u) != 0};
    }

    int SymbolOf(int u) const { return LegendIndexOf(contents_, unit(u).instrument_type); }

    // The lists stand in the strips at the sides of the area, joined to their spots by leaders.
    void LayOutLists() {
        std::vector<PositionList> left;
        std::vector<PositionList> right;
        for (int p : contents_.positions) {
            if (PositionClass(p) != PositionKind::kVertical) continue;
            PositionList list;
            list.position = p;
            list.spot = view_.ToSheet(PositionOnPlanOf(project_, p).start);
            bool to_the_right = ListsToTheRight(project_, p);
            list.left = to_the_right ? area_.right() - kListGap - kListWidth : area_.left + kListGap;
            list.leader_end = {to_the_right ? list.left : list.left + kListWidth, 0};
            for (int u : contents_.units) {
                if (unit(u).position == p) list.units.push_back(u);
            }
            std::stable_sort(list.units.begin(), list.units.end(),
                             [&](int a, int b) { return unit(a).location > unit(b).location; });
            (to_the_right ? right : left).push_back(std::move(list));
        }
        for (std::vector<PositionList>* side : {&left, &right}) {
            Stack(*side);
            for (PositionList& list : *side) {
                list.leader_end.y = list.top + kListTitleBaseline - kListRowCentreRise;
                for (size_t row = 0; row < list.units.size(); ++row)
                    marks_[list.units[row]] = list.SymbolCentre(row);
                lists_.push_back(std::move(list));
            }
        }
        for (int u : contents_.units) {
            if (PositionClass(unit(u).position) == PositionKind::kVertical) continue;
            marks_[u] = view_.ToSheet(PlaceOnPlan(project_, unit(u).position, unit(u).location));
        }
    }

    // The lists of one side from top to bottom in the order of their spots, each level with its spot or below
    // the list before it, then moved up where they would run off the bottom of the area.
    void Stack(std::vector<PositionList>& side) const {
        std::stable_sort(side.begin(), side.end(),
                         [](const PositionList& a, const PositionList& b) { return a.spot.y < b.spot.y; });
        double floor = area_.top + kListGap;
        for (PositionList& list : side) {
            list.top = std::max(list.spot.y - kListTopAboveSpot, floor);
            floor = list.top + list.height() + kListGap;
        }
        double ceiling = area_.bottom() - kListGap;
        for (auto list = side.rbegin(); list != side.rend(); ++list) {
            if (list->top + list->height() > ceiling) {
                list->top = std::max(area_.top + kListGap, ceiling - list->height());
            }
            ceiling = list->top - kListGap;
        }
    }

    void StageLabel(double x, double y, std::string_view text, std::string_view anchor) {
        svg_.TextElement("text", {{"x", SvgNumber(x)}, {"y", SvgNumber(y)}, {"text-anchor", anchor}}, text);
    }

    void DrawStage() {
        svg_.Element("rect", {{"x", SvgNumber(area_.left)},
                              {"y", SvgNumber(area_.top)},
                              {"width", SvgNumber(area_.width)},
                              {"height", SvgNumber(area_.height)},
                              {"fill", "none"},
                              {"stroke", kInk},
                              {"stroke-width", SvgNumber(kFrameWidth)}});
        SheetPoint crossing = view_.ToSheet({});
        svg_.Start("g", {{"stroke", kStageLineGrey}, {"stroke-width", SvgNumber(kStageLineWidth)}});
        svg_.Element("line", {{"x1", SvgNumber(crossing.x)},
                              {"y1", SvgNumber(area_.top)},
                              {"x2", SvgNumber(crossing.x)},
                              {"y2", SvgNumber(area_.bottom())},
                              {"stroke-dasharray", kCentreLineDashes}});
        svg_.Element("line", {{"x1", SvgNumber(area_.left)},
                              {"y1", SvgNumber(crossing.y)},
                              {"x2", SvgNumber(area_.right())},
                              {"y2", SvgNumber(crossing.y)},
                              {"stroke-dasharray", kPlasterLineDashes}});
        svg_.End();
        svg_.Start("g", {{"font-size", SvgNumber(kStageFontSize)}, {"fill", kStageLineGrey}});
        StageLabel(crossing.x + kStageLabelInset, area_.top + kCentreLabelDrop, kCentreLine, "start");
        // Beside the crossing of the two lines: the ends of the plaster line are where lists stand.
        StageLabel(crossing.x + kStageLabelInset, crossing.y + kPlasterLabelDrop, kPlasterLine, "start");
        double bottom = area_.bottom() - kHouseLabelRise;
        StageLabel(area_.left + kStageLabelInset, bottom, std::string(BareWord(SideLabelOf(-1))), "start");
        StageLabel(area_.left + area_.width / 2, bottom, kHouse, kMiddle);
        StageLabel(area_.right() - kStageLabelInset, bottom, std::string(BareWord(SideLabelOf(1))), kEnd);
        svg_.End();
    }

    void DrawFocusAreas() {
        for (int f : contents_.focus_areas) {
            const FocusArea& area = project_.focus_areas[f];
            SheetPoint centre =
                view_.ToSheet({static_cast<double>(area.off_center), static_cast<double>(area.up_down)});
            DrawFocusCross(svg_, centre, FocusName(project_, f));
        }
    }

    void DrawPositionName(SheetPoint at, std::string_view anchor, int p) {
        svg_.TextElement("text",
                         {{"x", SvgNumber(at.x)},
                          {"y", SvgNumber(at.y)},
                          {"font-size", SvgNumber(kPositionFontSize)},
                          {"font-weight", kBold},
                          {"text-anchor", anchor}},
                         PositionName(project_, p));
    }

    void DrawPositions() {
        for (int p : contents_.positions) {
            PositionOnPlan shape = PositionOnPlanOf(project_, p);
            SheetPoint start = view_.ToSheet(shape.start);
            if (shape.kind == PositionKind::kVertical) {
                svg_.Element("circle", {{"cx", SvgNumber(start.x)},
                                        {"cy", SvgNumber(start.y)},
                                        {"r", SvgNumber(kSpotRadius)},
                                        {"fill", kInk}});
                continue;
            }
            SheetPoint end = view_.ToSheet(shape.end);
            svg_.Element("line", {{"x1", SvgNumber(start.x)},
                                  {"y1", SvgNumber(start.y)},
                                  {"x2", SvgNumber(end.x)},
                                  {"y2", SvgNumber(end.y)},
                                  {"stroke", kInk},
                                  {"stroke-width", SvgNumber(kPipeWidth)}});
            if (shape.kind == PositionKind::kAcrossStage) {
                DrawPositionName({start.x, start.y - kAcrossNameRise}, "start", p);
            } else {
                // Under the downstage end, reaching on stage, away from the lists at the sides.
                bool stage_left = shape.start.across > 0;
                DrawPositionName({start.x + (stage_left ? kStageLabelInset : -kStageLabelInset),
                                  start.y + kUpstageNameDrop},
                                 stage_left ? kEnd : "start", p);
            }
        }
    }

    // One arc for each pair, drawn from its lower number; the three links of a ring each once.
    void DrawTwoferLinks() {
        for (int u : contents_.units) {
            int partner = unit(u).twofer;
            if (partner == u || marks_.count(partner) == 0) continue;
            if (partner < u && UnitOf(project_, partner).twofer == u) continue;
            DrawTwoferLink(svg_, marks_.at(u), marks_.at(partner));
        }
    }

    // A unit's group, with the findings that name it as its tooltip.
    void StartUnit(int u) {
        svg_.Start("g", {});
        auto findings = contents_.findings_by_unit.find(u);
        if (findings != contents_.findings_by_unit.end())
            svg_.TextElement("title", {}, FindingsText(findings->second));
    }

    void DrawPlanUnits() {
        for (int u : contents_.units) {
            PositionKind kind = PositionClass(unit(u).position);
            if (kind == PositionKind::kVertical) continue;
            UnitLabel label = {std::to_string(u), NumberOrBlank(unit(u).circuit),
                               NumberOrBlank(unit(u).dimmer), NumberOrBlank(unit(u).color)};
            StartUnit(u);
            DrawPlanUnit(svg_, marks_.at(u), SymbolOf(u), label, EmphasisOf(u),
                         kind == PositionKind::kUpAndDownStage);
            svg_.End();
        }
    }

    // One line of a list: the texts right-aligned in the list's columns. A unit's line has its number in
    // bold, in the colour of a warning where it has one.
    void ListRow(const PositionList& list, double baseline, const std::vector<std::string>& texts,
                 std::optional<std::string> number_colour) {
        for (size_t i = 0; i < texts.size(); ++i) {
            if (texts[i].empty()) continue;
            std::string x = SvgNumber(list.left + kListColumnEnds[i]);
            std::string y = SvgNumber(list.top + baseline);
            if (i == 0 && number_colour) {
                svg_.TextElement(
                    "text", {{"x", x}, {"y", y}, {"font-weight", kBold}, {"fill", *number_colour}}, texts[i]);
            } else {
                svg_.TextElement("text", {{"x", x}, {"y", y}}, texts[i]);
            }
        }
    }

    void DrawList(const PositionList& list) {
        svg_.Element("line", {{"x1", SvgNumber(list.spot.x)},
                              {"y1", SvgNumber(list.spot.y)},
                              {"x2", SvgNumber(list.leader_end.x)},
                              {"y2", SvgNumber(list.leader_end.y)},
                              {"stroke", kListFrame},
                              {"stroke-width", SvgNumber(kLeaderWidth)}});
        svg_.Element("rect", {{"x", SvgNumber(list.left)},
                              {"y", SvgNumber(list.top)},
                              {"width", SvgNumber(kListWidth)},
                              {"height", SvgNumber(list.height())},
                              {"fill", kPaper},
                              {"stroke", kListFrame},
                              {"stroke-width", SvgNumber(kFrameWidth)}});
        svg_.TextElement("text",
                         {{"x", SvgNumber(list.left + kListTextX)},
                          {"y", SvgNumber(list.top + kListTitleBaseline)},
                          {"font-size", SvgNumber(kListTitleFontSize)},
                          {"font-weight", kBold}},
                         PositionName(project_, list.position));
        svg_.Start(
            "g",
            {{"font-size", SvgNumber(kListHeaderFontSize)}, {"font-weight", kBold}, {"text-anchor", kEnd}});
        ListRow(list, kListHeaderBaseline,
                {std::string(kUnitWord), std::string(kHeightWord), std::string(kCircuitWord),
                 std::string(kDimmerWord), std::string(kColourWord)},
                std::nullopt);
        svg_.End();
        svg_.Start("g", {{"font-size", SvgNumber(kListRowFontSize)}, {"text-anchor", kEnd}});
        for (size_t row = 0; row < list.units.size(); ++row) {
            int u = list.units[row];
            SheetPoint centre = list.SymbolCentre(row);
            UnitEmphasis emphasis = EmphasisOf(u);
            StartUnit(u);
            if (emphasis.warning) DrawWarningHalo(svg_, centre, kListSymbolRadius);
            DrawUnitSymbol(svg_, SymbolOf(u), centre, kListSymbolRadius, StrokeFor(emphasis));
            ListRow(list, kListHeaderBaseline + kListRowStep * static_cast<double>(row + 1),
                    {std::to_string(u), TenthsText(unit(u).location), NumberOrBlank(unit(u).circuit),
                     NumberOrBlank(unit(u).dimmer), NumberOrBlank(unit(u).color)},
                    NumberColourFor(emphasis));
            svg_.End();
        }
        svg_.End();
    }

    const Project& project_;
    const PlotContents& contents_;
    SvgWriter& svg_;
    SheetArea area_;
    PlanView view_;
    std::vector<PositionList> lists_;
    std::map<int, SheetPoint> marks_;  // where each drawn unit's symbol stands
};

}  // namespace

std::string SvgPlot(const Project& project, std::string_view title, std::string_view date) {
    PlotContents contents = PlotContentsOf(project);
    SheetColumn column = LayoutSheetColumn(contents, title);
    double height = std::max(kSmallestSheetHeight, column.height() + 2 * kSheetMargin);
    SvgWriter svg(kSheetWidth, height, {{"font-family", kFontFamily}});
    svg.TextElement("title", {}, std::string(kDocumentTitle) + std::string(title));
    svg.Element("rect", {{"x", "0"},
                         {"y", "0"},
                         {"width", SvgNumber(kSheetWidth)},
                         {"height", SvgNumber(height)},
                         {"fill", kPaper}});
    SheetArea plan_area = {kSheetMargin, kSheetMargin, kPlanWidth, height - 2 * kSheetMargin};
    PlanDrawing plan(project, contents, svg, plan_area);
    plan.Draw();
    SheetArea column_area = {kColumnLeft, kSheetMargin, kColumnWidth, height - 2 * kSheetMargin};
    DrawSheetColumn(svg, project, contents, column, column_area, plan.scale(), date);
    return svg.Finish();
}

}  // namespace rigbook
