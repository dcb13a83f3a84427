// Drawing a laid-out light plot: the sheet, the plan, the side lists and the column.
#include "plot/svg_plot.h"

#include <cmath>

#include "model/record_lookup.h"
#include "plot/palette.h"
#include "plot/plot_contents.h"
#include "plot/sheet_column.h"
#include "plot/svg_writer.h"
#include "plot/unit_findings.h"
#include "plot/unit_marks.h"

namespace rigbook {

namespace {

// Turns a project into the SVG text of a light plot. DrawPlot gathers the contents, has them laid
// out and, if a layout was found, passes it to SvgOfLayout, which paints the sheet, the plan with
// its side lists and then the column. PlotPainter does the plan: its constructor first notes where
// each unit's own symbol stands, because the twofer links need both ends before the units are
// drawn. SVG paints in document order, so the order of the drawing calls decides what covers what.
constexpr std::string_view kFontFamily = "DejaVu Sans, Helvetica, Arial, sans-serif";
constexpr std::string_view kDocumentTitle = "LIGHT PLOT - ";
constexpr std::string_view kHeightWord = "HIGH";
constexpr std::string_view kPlaceWord = "AT";
constexpr std::string_view kContinued = " (CONT.)";

constexpr double kFrameWidth = 1;
constexpr double kStageLineWidth = 0.6;
// Dash and gap lengths in turn: a dash of 14, a gap of 4, a dash of 3, a gap of 4, then again from
// the start.
constexpr std::string_view kCentreLineDashes = "14 4 3 4";
constexpr std::string_view kPlasterLineDashes = "8 4";
constexpr double kPipeWidth = 2.5;
constexpr double kSpotRadius = 4;

// A side list, from its top left corner.
constexpr TextStyle kListTitleStyle = {8, true, false};
constexpr TextStyle kListWordStyle = {6, true, false};
constexpr TextStyle kListRowStyle = {7.5, false, false};
constexpr double kListTitleBaseline = 10;
constexpr double kListWordsBaseline = 20;
constexpr double kListTextX = 6;
constexpr double kListSymbolX = 12;
constexpr double kListRowCentreRise = 2.5;  // from a row's baseline to its symbol's centre
constexpr double kListSymbolScale = 0.55;
constexpr double kListLineWidth = 0.8;
constexpr double kLeaderWidth = 0.5;
// The right edges of the list's columns: unit, height or place, circuit, dimmer, colour.
constexpr double kListColumnEnds[] = {48, 82, 110, 136, 164};

// A place in tenths of a foot as feet with one decimal, exactly: 125 gives "12.5".
std::string TenthsText(int tenths) {
    // The sign is taken off first and written by itself, as integer division would lose it for
    // small values: -5 / 10 is 0, yet the text must be "-0.5".
    int magnitude = tenths < 0 ? -tenths : tenths;
    return (tenths < 0 ? "-" : "") + std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10);
}

// Keeps references to the project, contents, layout and writer, so these must outlive it. The
// contents and the layout must belong to the same project, as units are looked up by number across
// them.
class PlotPainter {
public:
    PlotPainter(const Project& project, const PlotContents& contents, const PlotLayout& layout,
                SvgWriter& svg)
        : project_(project), contents_(contents), layout_(layout), svg_(svg) {
        // Plan symbols are entered first and list rows second, so a unit that has both ends up at
        // its row if the list has units_here set. Rows of other lists leave the plan's point in
        // place.
        for (const PlanUnit& mark : layout.units) marks_[mark.unit] = mark.centre;
        for (const ListPiece& piece : layout.list_pieces) {
            const SideList& list = layout.lists[static_cast<size_t>(piece.list)];
            for (int row = 0; row < piece.row_count; ++row) {
                int u = list.units[static_cast<size_t>(piece.first_row + row)];
                if (list.units_here) marks_[u] = RowSymbolCentre(piece, row);
            }
        }
    }

    // The order is the stacking: stage lines and leaders lie at the bottom, links lie under the
    // unit signs they join, and the lists come last, so their paper-filled boxes cover whatever
    // runs beneath them.
    void Paint() {
        DrawStage();
        DrawListLeaders();
        DrawFocusAreas();
        DrawPositions();
        DrawTwoferLinks();
        for (const PlanUnit& mark : layout_.units) DrawPlanUnit(mark);
        for (const StageWord& word : layout_.stage_words) {
            svg_.Text(word.box.centre_x(), word.box.top + BaselineDrop(kStageWordStyle), word.text,
                      {kStageWordStyle, TextAnchor::kMiddle, palette::kStageLine});
        }
        DrawLists();
    }

private:
    const Unit& unit(int u) const { return project_.units[u]; }

    // The order of the two flags matters: twofer first, findings second. A twofer of 0 means the
    // unit has no partner.
    UnitEmphasis EmphasisOf(int u) const {
        return {unit(u).twofer != 0, contents_.findings_by_unit.count(u) != 0};
    }
    std::string FindingsOf(int u) const {
        auto found = contents_.findings_by_unit.find(u);
        return found == contents_.findings_by_unit.end() ? std::string() : FindingsText(found->second);
    }
    // Symbols are kept per instrument type in the legend's order, not per unit, so a unit has the
    // same symbol on the plan, in a list and in the legend. The unit's type must be in the legend.
    const InstrumentSymbol& SymbolOf(int u) const {
        return layout_.symbols[static_cast<size_t>(LegendIndexOf(contents_, unit(u).instrument_type))];
    }

    void DrawStage() {
        const Box& plan = layout_.plan;
        // The view maps the stage's zero point to the sheet; both lines run through it, across the
        // full height and width of the plan.
        SheetPoint crossing = layout_.view.ToSheet({});
        svg_.Line(crossing.x, plan.top, crossing.x, plan.bottom,
                  {palette::kStageLine, kStageLineWidth, kCentreLineDashes});
        svg_.Line(plan.left, crossing.y, plan.right, crossing.y,
                  {palette::kStageLine, kStageLineWidth, kPlasterLineDashes});
    }

    void DrawFocusAreas() {
        for (const PlanFocus& focus : layout_.focus_areas) {
            DrawFocusCross(svg_, focus.centre);
            // An area whose name has no place in the layout still keeps its cross.
            if (!focus.name) continue;
            if (focus.name->leader) DrawLeader(svg_, *focus.name->leader);
            svg_.Text(focus.name->box.centre_x(), focus.name->box.top + BaselineDrop(kFocusNameStyle),
                      project_.focus_areas[focus.area].name,
                      {kFocusNameStyle, TextAnchor::kMiddle, palette::kFocus});
        }
    }

    void DrawPositions() {
        for (const PlanPosition& position : layout_.positions) {
            // A vertical position is only a spot on the plan, so it is drawn at its start point,
            // and the pipe and name below are skipped.
            if (position.kind == PositionKind::kVertical) {
                svg_.Circle(position.start.x, position.start.y, kSpotRadius, {palette::kInk});
                continue;
            }
            svg_.Line(position.start.x, position.start.y, position.end.x, position.end.y,
                      {palette::kInk, kPipeWidth});
            if (position.name) {
                svg_.Text(position.name->centre_x(), position.name->top + BaselineDrop(kPositionNameStyle),
                          PositionNameOf(project_, position.position),
                          {kPositionNameStyle, TextAnchor::kMiddle});
            }
        }
    }

    // One arc for each pair, drawn from its lower number; the three links of a ring each once.
    void DrawTwoferLinks() {
        for (int u : contents_.units) {
            int partner = unit(u).twofer;
            // Leaves out a unit that names itself and a pair with an end that has no mark; the
            // at() calls below rely on this check.
            if (partner == u || marks_.count(partner) == 0 || marks_.count(u) == 0) continue;
            // For the pair 3 and 7, unit 3 draws the arc and unit 7 skips it, since 3 names 7 in
            // return. In a ring 1 to 2 to 3 to 1, unit 3 still draws its link, because unit 1
            // names 2 and not 3.
            if (partner < u && UnitOf(project_, partner).twofer == u) continue;
            DrawTwoferLink(svg_, marks_.at(u), marks_.at(partner));
        }
    }

    void DrawPlanUnit(const PlanUnit& mark) {
        // A unit that is also listed leaves its findings to its row in the list, so its group here
        // gets an empty text.
        StartUnitGroup(svg_, mark.unit, !mark.listed, mark.centre, mark.listed ? "" : FindingsOf(mark.unit));
        DrawUnitSign(svg_, SymbolOf(mark.unit), mark.facing, EmphasisOf(mark.unit), 1);
        DrawPlanLabels(svg_, mark.centre, UnitTextsOf(project_, mark.unit), mark, EmphasisOf(mark.unit));
        svg_.End();
    }

    // Used both for the ends of the twofer links and for the rows themselves, so that a link aims
    // at the symbol it belongs to. The row's text baseline is kListRowCentreRise below this point,
    // and DrawListPiece places the texts by that same distance.
    SheetPoint RowSymbolCentre(const ListPiece& piece, int row) const {
        return {piece.box.left + kListSymbolX,
                piece.box.top + kListHead + kListRow * (row + 1) - kListFoot / 2 - kListRowCentreRise};
    }

    // Units of a position across the stage point up; in other lists they point towards the plan,
    // so a list on the right has them facing left.
    Facing ListFacing(const SideList& list) const {
        PositionKind kind = PositionClass(list.position);
        if (kind == PositionKind::kAcrossStage) return Facing::kUp;
        return list.to_the_right ? Facing::kLeft : Facing::kRight;
    }

    // The leaders from the positions to their lists, under everything else of the plan: a list below the
    // plan is led to across it.
    void DrawListLeaders() {
        // A list continued in further columns has several pieces; only the first one met gets the
        // leader.
        std::vector<bool> led(layout_.lists.size(), false);
        for (const ListPiece& piece : layout_.list_pieces) {
            const SideList& list = layout_.lists[static_cast<size_t>(piece.list)];
            if (!led[static_cast<size_t>(piece.list)]) {
                led[static_cast<size_t>(piece.list)] = true;
                // To the middle of the list's top in the band below the plan, else to its title's side.
                SheetPoint end = {piece.box.centre_x(), piece.box.top};
                // Beside the plan the leader meets the edge nearest to it, 10 / 2 + 2 = 7 points
                // below the top, which is level with the title.
                if (!list.below)
                    end = {list.to_the_right ? piece.box.left : piece.box.right,
                           piece.box.top + kListTitleBaseline / 2 + 2};
                svg_.Line(list.anchor.x, list.anchor.y, end.x, end.y, {palette::kFrame, kLeaderWidth});
            }
        }
    }

    void DrawLists() {
        for (const ListPiece& piece : layout_.list_pieces)
            DrawListPiece(layout_.lists[static_cast<size_t>(piece.list)], piece);
    }

    // One line of a list: the texts right-aligned in the list's columns, relative to (dx, dy).
    void ListRow(double dx, double baseline, const std::vector<std::string>& texts,
                 std::string_view number_colour) {
        for (size_t i = 0; i < texts.size(); ++i) {
            // The index fixes the column, so an empty text leaves its column blank and the ones
            // after it stay in place. There may be no more texts than kListColumnEnds has entries.
            if (texts[i].empty()) continue;
            TextLook look = {{kListRowStyle.size, i == 0, false}, TextAnchor::kEnd};
            if (i == 0) look.colour = number_colour;
            svg_.Text(dx + kListColumnEnds[i], baseline, texts[i], look);
        }
    }

    // The box is filled with paper first, to hide what the plan has drawn there. The heading
    // repeats on each piece, with the continued mark from the second piece on.
    void DrawListPiece(const SideList& list, const ListPiece& piece) {
        const Box& box = piece.box;
        svg_.Rect(box, {palette::kPaper, {palette::kFrame, kListLineWidth}});
        std::string title = PositionNameOf(project_, list.position);
        if (piece.first_row > 0) title += kContinued;
        svg_.Text(box.left + kListTextX, box.top + kListTitleBaseline, title, {kListTitleStyle});
        bool vertical = PositionClass(list.position) == PositionKind::kVertical;
        svg_.StartTextGroup({kListWordStyle, TextAnchor::kEnd});
        std::vector<std::string> words = {
            std::string(kUnitWord), std::string(vertical ? kHeightWord : kPlaceWord),
            std::string(kCircuitWord), std::string(kDimmerWord), std::string(kColourWord)};
        for (size_t i = 0; i < words.size(); ++i)
            svg_.Text(box.left + kListColumnEnds[i], box.top + kListWordsBaseline, words[i],
                      {{kListWordStyle.size}});
        svg_.End();
        // Stays open around all the rows, so each row's unit group nests inside it; the loop
        // closes only its own group and the last End closes this one.
        svg_.StartTextGroup({kListRowStyle, TextAnchor::kEnd});
        for (int row = 0; row < piece.row_count; ++row) {
            int u = list.units[static_cast<size_t>(piece.first_row + row)];
            SheetPoint centre = RowSymbolCentre(piece, row);
            UnitEmphasis emphasis = EmphasisOf(u);
            StartUnitGroup(svg_, u, list.units_here, centre, list.units_here ? FindingsOf(u) : "");
            DrawUnitSign(svg_, SymbolOf(u), ListFacing(list), emphasis, kListSymbolScale);
            UnitTexts texts = UnitTextsOf(project_, u);
            // The unit group's origin is the symbol's centre, 12 points right of the box, so the
            // offset is -12: the number column, ending at 48 in the box, ends at 36 from the
            // symbol.
            ListRow(box.left - centre.x, kListRowCentreRise,
                    {texts.number, TenthsText(unit(u).location), texts.info[0], texts.info[1], texts.info[2]},
                    NumberColourFor(emphasis));
            svg_.End();
        }
        svg_.End();
    }

    const Project& project_;
    const PlotContents& contents_;
    const PlotLayout& layout_;
    SvgWriter& svg_;
    std::map<int, SheetPoint> marks_;  // where each unit's own symbol stands, on the plan or in a list
};

std::string SheetLength(const Sheet& sheet, double length) {
    return SvgNumber(length) + std::string(sheet.unit());
}

}  // namespace

// The order puts the paper under everything else. The layout's sheet pointer must be set.
std::string SvgOfLayout(const Project& project, const PlotContents& contents, const PlotLayout& layout,
                        std::string_view title, std::string_view date) {
    const Sheet& sheet = *layout.sheet;
    // The outer size is given in the sheet's own unit, the inner one in points; everything is
    // drawn in points.
    SvgWriter svg(SheetLength(sheet, sheet.width), SheetLength(sheet, sheet.height), sheet.width_points(),
                  sheet.height_points(), {{"font-family", kFontFamily}});
    svg.Title(std::string(kDocumentTitle) + std::string(title));
    svg.Rect({0, 0, sheet.width_points(), sheet.height_points()}, {palette::kPaper});
    // Only an outline, as a fill would be one more layer over the paper.
    svg.Rect(layout.frame, {"none", {palette::kInk, kFrameWidth}});
    PlotPainter(project, contents, layout, svg).Paint();
    DrawSheetColumn(svg, project, contents, layout, date);
    return svg.Finish();
}

PlotDrawing DrawPlot(const Project& project, const Sheet& sheet, std::optional<Scale> scale,
                     std::string_view title, std::string_view date) {
    PlotContents contents = PlotContentsOf(project);
    PlotPlan plan = LayOutPlot(project, contents, sheet, scale, title);
    PlotDrawing drawing;
    // Set before the early return, so a caller whose plot could not be laid out still learns the
    // outcome and the largest fit, with no drawing.
    drawing.outcome = plan.outcome;
    drawing.largest_fit = plan.largest_fit;
    if (!plan.layout) return drawing;
    // The scale comes from the layout and not from the argument, which may be empty; the caller
    // learns here which one was used.
    drawing.scale = plan.layout->scale;
    drawing.svg = SvgOfLayout(project, contents, *plan.layout, title, date);
    return drawing;
}

// Leaves the scale to the layout and drops the outcome, so a plot that does not fit comes back as
// an empty text. kDefaultSheet must name a known sheet, as the result of the lookup is used
// unchecked.
std::string SvgPlot(const Project& project, std::string_view title, std::string_view date) {
    return DrawPlot(project, *SheetNamed(kDefaultSheet), std::nullopt, title, date).svg;
}

}  // namespace rigbook
