// Laying out a light plot: the scale, the plan's labels over an occupancy grid, the side lists and the
// sheet's column.
#include "plot/plot_layout.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "model/record_lookup.h"
#include "plot/label_placement.h"
#include "plot/occupancy_grid.h"
#include "plot/sheet_column.h"
#include "plot/side_list_stack.h"

namespace rigbook {

namespace {

constexpr std::string_view kUnnamedPosition = "POSITION ";

// The sheet: a margin the printer may not reach, the frame, and the room inside it.
constexpr double kSheetMargin = 18;
constexpr double kInside = 9;
constexpr double kColumnGap = 9;

// The room kept around the plan for the labels of what stands at its edges. The names of pipes across the
// stage stand first beyond their stage-right ends, so the room on that side (the left of the sheet) holds
// the longest name too.
constexpr double kLabelMarginAcross = 60;
constexpr double kNameRoom = 8;
constexpr double kLabelMarginDeep = 60;

constexpr double kGridCell = 16;
constexpr double kPipeWidth = 2.5;
constexpr double kSpotRadius = 4;
constexpr double kHaloRadius = 9;
constexpr double kCrossArm = 5;
constexpr double kSymbolClearance = 0.5;

// Labels stand this far from their symbols, and each row farther out this much beyond the last.
constexpr double kLabelGap = 1.5;
constexpr double kRowGap = 1;
constexpr int kNumberRows = 3;
constexpr int kInfoRows = 2;
constexpr int kNumberOnlyRows = 4;
constexpr double kNameGap = 4;
constexpr double kNameClearance = 12;  // above or below a pipe, clear of its symbols
constexpr int kNameRows = 3;
constexpr int kFocusRows = 3;
constexpr double kStageWordInset = 2;

constexpr size_t kTitleLineCharacters = 22;
constexpr size_t kNotPlacedLineCharacters = 40;
constexpr double kTitleBlockBase = 108;
constexpr double kTitleLineStep = 16;

// The ratio search stops here: no sheet is that small against a 16-bit plan.
constexpr int kLargestRatioTried = 1'000'000'000;
constexpr int kRatioStepsByOne = 64;
constexpr double kRatioGrowth = 1.25;
// A plan of one spot still has a size to divide by.
constexpr double kLeastSpan = 1e-9;
// The band of lists below the plan is found to this many points.
constexpr double kBandPrecision = 1;

std::string NumberOrBlank(int number) {
    return number == 0 ? std::string() : std::to_string(number);
}

double InfoWidth(const UnitTexts& texts) {
    double width = 0;
    for (const std::string& line : texts.info) width = std::max(width, TextWidth(line, kUnitInfoStyle));
    return width;
}

// The lines of the info box down to its last text; 0 when it has none.
int InfoLines(const UnitTexts& texts) {
    for (int line = 2; line >= 0; --line) {
        if (!texts.info[line].empty()) return line + 1;
    }
    return 0;
}

Box LineBox(SheetPoint from, SheetPoint to, double width) {
    return Box{std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x), std::max(from.y, to.y)}
        .Grown(width / 2);
}

// Where the units of a position point: upstage across the stage, toward the centre line elsewhere.
Facing FacingOf(const Project& project, int position) {
    if (PositionClass(position) == PositionKind::kAcrossStage) return Facing::kUp;
    return PositionOf(project, position).to_centerline > 0 ? Facing::kLeft : Facing::kRight;
}

// The sides of a unit's number and of its other texts: above and below a pipe across the stage; beside a
// pipe up and down the stage, the number on the side away from the stage.
struct LabelSides {
    LabelSide number;
    LabelSide info;
};
LabelSides SidesOf(Facing facing) {
    switch (facing) {
        case Facing::kRight: return {LabelSide::kLeft, LabelSide::kRight};
        case Facing::kLeft: return {LabelSide::kRight, LabelSide::kLeft};
        default: return {LabelSide::kAbove, LabelSide::kBelow};
    }
}

bool Across(LabelSide side) {
    return side == LabelSide::kAbove || side == LabelSide::kBelow;
}

std::vector<LabelCandidate> RowsOf(const Box& anchor, double width, double height, LabelSide side, int rows) {
    double step = (Across(side) ? height : width) + kRowGap;
    return StackedCandidates(anchor, width, height, side, rows, kLabelGap, step);
}

std::vector<LabelCandidate> Joined(std::vector<LabelCandidate> first,
                                   const std::vector<LabelCandidate>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// The room at the plan's left (stage right) and right ends.
struct PlanMargins {
    double left = kLabelMarginAcross;
    double right = kLabelMarginAcross;
    double across() const { return left + right; }
};

// Everything of one scale: the plan laid out in points with its top left corner at (0, 0).
class PlanPlacer {
public:
    PlanPlacer(const Project& project, const PlotContents& contents,
               const std::vector<InstrumentSymbol>& symbols, double points_per_foot, const PlanBounds& bounds,
               const PlanMargins& margins)
        : project_(project),
          contents_(contents),
          symbols_(symbols),
          view_(points_per_foot, {bounds.stage_right, bounds.upstage}, {margins.left, kLabelMarginDeep}),
          box_{0, 0, (bounds.stage_left - bounds.stage_right) * points_per_foot + margins.across(),
               (bounds.downstage - bounds.upstage) * points_per_foot + 2 * kLabelMarginDeep},
          grid_(box_, kGridCell) {}

    const Box& box() const { return box_; }
    const PlanView& view() const { return view_; }

    void Place(PlotLayout& layout) {
        FileObstacles(layout);
        PlaceNames(layout);
        PlaceUnitLabels(layout);
        PlaceFocusNames(layout);
        PlaceStageWords(layout);
    }

private:
    const Unit& unit(int u) const { return project_.units[u]; }

    void FileObstacles(PlotLayout& layout) {
        std::map<int, size_t> position_index;
        for (int p : contents_.positions) {
            PositionOnPlan shape = PositionOnPlanOf(project_, p);
            PlanPosition position{p,
                                  shape.kind,
                                  view_.ToSheet(shape.start),
                                  view_.ToSheet(shape.end),
                                  {},
                                  PositionLabels::kInPlace};
            if (shape.kind == PositionKind::kVertical) {
                grid_.Insert(
                    Box::Around(position.start.x, position.start.y, 2 * kSpotRadius, 2 * kSpotRadius));
            } else {
                grid_.Insert(LineBox(position.start, position.end, kPipeWidth + 2 * kSymbolClearance));
            }
            position_index[p] = layout.positions.size();
            layout.positions.push_back(position);
        }
        for (int u : contents_.units) {
            if (PositionClass(unit(u).position) == PositionKind::kVertical) continue;
            PlanUnit mark;
            mark.unit = u;
            mark.centre = view_.ToSheet(PlaceOnPlan(project_, unit(u).position, unit(u).location));
            mark.facing = FacingOf(project_, unit(u).position);
            const InstrumentSymbol& symbol =
                symbols_[static_cast<size_t>(LegendIndexOf(contents_, unit(u).instrument_type))];
            mark.symbol = SymbolBox(symbol.family, mark.facing)
                              .Moved(mark.centre.x, mark.centre.y)
                              .Grown(kSymbolClearance);
            if (contents_.findings_by_unit.count(u) != 0) {
                mark.symbol = Union(
                    mark.symbol, Box::Around(mark.centre.x, mark.centre.y, 2 * kHaloRadius, 2 * kHaloRadius));
            }
            grid_.Insert(mark.symbol);
            units_of_[unit(u).position].push_back(layout.units.size());
            layout.units.push_back(mark);
        }
        for (int f : contents_.focus_areas) {
            const FocusArea& area = project_.focus_areas[f];
            SheetPoint centre =
                view_.ToSheet({static_cast<double>(area.off_center), static_cast<double>(area.up_down)});
            grid_.Insert(Box::Around(centre.x, centre.y, 2 * kCrossArm, 2 * kCrossArm));
            layout.focus_areas.push_back({f, centre, {}});
        }
        // Along each position in the order of the places of its units.
        for (auto& [p, indexes] : units_of_) {
            std::stable_sort(indexes.begin(), indexes.end(), [&](size_t a, size_t b) {
                return unit(layout.units[a].unit).location < unit(layout.units[b].unit).location;
            });
        }
    }

    std::vector<LabelCandidate> NameCandidates(const PlanPosition& position, double width,
                                               double height) const {
        std::vector<LabelCandidate> candidates;
        SheetPoint start = position.start;
        SheetPoint end = position.end;
        auto add = [&](double left, double top) {
            candidates.push_back({{left, top, left + width, top + height}, std::nullopt});
        };
        if (position.kind == PositionKind::kAcrossStage) {
            add(start.x - kNameGap - width, start.y - height / 2);
            add(end.x + kNameGap, end.y - height / 2);
            for (int row = 0; row < kNameRows; ++row) {
                add(start.x, start.y - kNameClearance - height - row * (height + kRowGap));
                add(start.x, start.y + kNameClearance + row * (height + kRowGap));
            }
        } else {
            // Up and down the stage: below its downstage end, above its upstage end, or beside either.
            for (int row = 0; row < kNameRows; ++row) {
                add(start.x - width / 2, start.y + kNameGap + row * (height + kRowGap));
                add(end.x - width / 2, end.y - kNameGap - height - row * (height + kRowGap));
            }
            add(start.x + kNameClearance, start.y - height / 2);
            add(start.x - kNameClearance - width, start.y - height / 2);
        }
        return candidates;
    }

    void PlaceNames(PlotLayout& layout) {
        std::vector<size_t> filed;
        for (PlanPosition& position : layout.positions) {
            if (position.kind == PositionKind::kVertical) continue;
            std::string name = PositionNameOf(project_, position.position);
            std::vector<LabelCandidate> candidates =
                NameCandidates(position, TextWidth(name, kPositionNameStyle), LineHeight(kPositionNameStyle));
            int chosen = PlaceLabel(grid_, box_, candidates, filed);
            if (chosen >= 0) position.name = candidates[static_cast<size_t>(chosen)].box;
        }
    }

    // Tries the labels of a position's units at one density; on success writes them into the units.
    bool TryLabels(PlotLayout& layout, const std::vector<size_t>& indexes, PositionLabels labels) {
        std::vector<std::vector<LabelCandidate>> groups;
        for (size_t i : indexes) {
            const PlanUnit& mark = layout.units[i];
            UnitTexts texts = UnitTextsOf(project_, mark.unit);
            LabelSides sides = SidesOf(mark.facing);
            double number_width = TextWidth(texts.number, kUnitNumberStyle);
            double number_height = LineHeight(kUnitNumberStyle);
            if (labels == PositionLabels::kInPlace) {
                // Each on its own side first; where something stands there, on the other side.
                groups.push_back(
                    Joined(RowsOf(mark.symbol, number_width, number_height, sides.number, kNumberRows),
                           RowsOf(mark.symbol, number_width, number_height, sides.info, kNumberRows)));
                if (int lines = InfoLines(texts); lines > 0) {
                    double width = InfoWidth(texts);
                    double height = lines * LineHeight(kUnitInfoStyle);
                    groups.push_back(
                        Joined(RowsOf(mark.symbol, width, height, sides.info, kInfoRows),
                               RowsOf(mark.symbol, width, height, sides.number, kNumberRows + 1)));
                }
            } else {
                // Numbers alone, on either side of the position, row by row outward.
                std::vector<LabelCandidate> first =
                    RowsOf(mark.symbol, number_width, number_height, sides.number, kNumberOnlyRows);
                std::vector<LabelCandidate> second =
                    RowsOf(mark.symbol, number_width, number_height, sides.info, kNumberOnlyRows);
                std::vector<LabelCandidate> both;
                for (int row = 0; row < kNumberOnlyRows; ++row) {
                    both.push_back(first[static_cast<size_t>(row)]);
                    both.push_back(second[static_cast<size_t>(row)]);
                }
                groups.push_back(both);
            }
        }
        std::optional<std::vector<int>> chosen = PlaceAllOrNone(grid_, box_, groups);
        if (!chosen) return false;
        size_t group = 0;
        for (size_t i : indexes) {
            PlanUnit& mark = layout.units[i];
            const LabelCandidate& number = groups[group][static_cast<size_t>((*chosen)[group])];
            mark.number = PlacedLabel{number.box, number.leader};
            ++group;
            if (labels == PositionLabels::kInPlace && InfoLines(UnitTextsOf(project_, mark.unit)) > 0) {
                const LabelCandidate& info = groups[group][static_cast<size_t>((*chosen)[group])];
                mark.info = PlacedLabel{info.box, info.leader};
                ++group;
            }
        }
        return true;
    }

    void PlaceUnitLabels(PlotLayout& layout) {
        for (PlanPosition& position : layout.positions) {
            auto found = units_of_.find(position.position);
            if (position.kind == PositionKind::kVertical || found == units_of_.end()) continue;
            const std::vector<size_t>& indexes = found->second;
            if (TryLabels(layout, indexes, PositionLabels::kInPlace)) continue;
            position.labels = TryLabels(layout, indexes, PositionLabels::kNumbersOnly)
                                  ? PositionLabels::kNumbersOnly
                                  : PositionLabels::kSymbolsOnly;
            for (size_t i : indexes) layout.units[i].listed = position.labels == PositionLabels::kSymbolsOnly;
        }
    }

    void PlaceFocusNames(PlotLayout& layout) {
        std::vector<size_t> filed;
        for (PlanFocus& focus : layout.focus_areas) {
            const std::string& name = project_.focus_areas[focus.area].name;
            if (name.empty()) continue;
            Box cross = Box::Around(focus.centre.x, focus.centre.y, 2 * kCrossArm, 2 * kCrossArm);
            double width = TextWidth(name, kFocusNameStyle);
            double height = LineHeight(kFocusNameStyle);
            std::vector<LabelCandidate> candidates;
            for (LabelSide side :
                 {LabelSide::kRight, LabelSide::kLeft, LabelSide::kAbove, LabelSide::kBelow}) {
                std::vector<LabelCandidate> rows = RowsOf(cross, width, height, side, kFocusRows);
                candidates.insert(candidates.end(), rows.begin(), rows.end());
            }
            std::stable_sort(
                candidates.begin(), candidates.end(),
                [](const LabelCandidate& a, const LabelCandidate& b) { return !a.leader && b.leader; });
            int chosen = PlaceLabel(grid_, box_, candidates, filed);
            if (chosen >= 0) {
                const LabelCandidate& c = candidates[static_cast<size_t>(chosen)];
                focus.name = PlacedLabel{c.box, c.leader};
            }
        }
    }

    void PlaceStageWords(PlotLayout& layout) {
        SheetPoint crossing = view_.ToSheet({});
        double height = LineHeight(kStageWordStyle);
        double top = box_.top + kStageWordInset;
        double foot = box_.bottom - kStageWordInset - height;
        std::vector<size_t> filed;
        auto place = [&](std::string text, std::initializer_list<std::pair<double, double>> corners,
                         double width) {
            std::vector<LabelCandidate> candidates;
            for (auto [left, at] : corners)
                candidates.push_back({{left, at, left + width, at + height}, std::nullopt});
            int chosen = PlaceLabel(grid_, box_, candidates, filed);
            if (chosen >= 0)
                layout.stage_words.push_back({std::move(text), candidates[static_cast<size_t>(chosen)].box});
        };
        auto width_of = [](std::string_view text) { return TextWidth(text, kStageWordStyle); };
        double centre = width_of(kCentreLineWord);
        place(std::string(kCentreLineWord),
              {{crossing.x + kStageWordInset, top},
               {crossing.x - kStageWordInset - centre, top},
               {crossing.x + kStageWordInset, foot - height}},
              centre);
        double plaster = width_of(kPlasterLineWord);
        // Beside the crossing first: the ends of the plaster line are where the leaders of side lists run.
        place(std::string(kPlasterLineWord),
              {{crossing.x + kStageWordInset, crossing.y + kStageWordInset},
               {crossing.x - kStageWordInset - plaster, crossing.y + kStageWordInset},
               {box_.right - kStageWordInset - plaster, crossing.y - kStageWordInset - height},
               {box_.right - kStageWordInset - plaster, crossing.y + kStageWordInset},
               {box_.left + kStageWordInset, crossing.y - kStageWordInset - height}},
              plaster);
        std::string right(BareWord(SideLabelOf(-1)));
        std::string left(BareWord(SideLabelOf(1)));
        place(right, {{box_.left + kStageWordInset, foot}}, width_of(right));
        place(left, {{box_.right - kStageWordInset - width_of(left), foot}}, width_of(left));
        double house = width_of(kHouseWord);
        place(std::string(kHouseWord), {{crossing.x - house / 2, foot}, {crossing.x + kStageWordInset, foot}},
              house);
    }

    const Project& project_;
    const PlotContents& contents_;
    const std::vector<InstrumentSymbol>& symbols_;
    PlanView view_;
    Box box_;
    OccupancyGrid grid_;
    std::map<int, std::vector<size_t>> units_of_;  // the plan units of each position, along it
};

void ShiftPoint(SheetPoint& point, double dx, double dy) {
    point.x += dx;
    point.y += dy;
}

void ShiftLabel(std::optional<PlacedLabel>& label, double dx, double dy) {
    if (!label) return;
    label->box = label->box.Moved(dx, dy);
    if (label->leader) label->leader = label->leader->Moved(dx, dy);
}

void ShiftPlan(PlotLayout& layout, double dx, double dy) {
    layout.plan = layout.plan.Moved(dx, dy);
    for (PlanPosition& position : layout.positions) {
        ShiftPoint(position.start, dx, dy);
        ShiftPoint(position.end, dx, dy);
        if (position.name) position.name = position.name->Moved(dx, dy);
    }
    for (PlanUnit& mark : layout.units) {
        ShiftPoint(mark.centre, dx, dy);
        mark.symbol = mark.symbol.Moved(dx, dy);
        ShiftLabel(mark.number, dx, dy);
        ShiftLabel(mark.info, dx, dy);
    }
    for (PlanFocus& focus : layout.focus_areas) {
        ShiftPoint(focus.centre, dx, dy);
        ShiftLabel(focus.name, dx, dy);
    }
    for (StageWord& word : layout.stage_words) word.box = word.box.Moved(dx, dy);
}

// The lists of a laid-out plan: every vertical position, and every other whose units are not all labelled
// in place or whose name found no place.
std::vector<SideList> SideListsOf(const Project& project, const PlotContents& contents,
                                  const PlotLayout& layout) {
    std::vector<SideList> lists;
    for (const PlanPosition& position : layout.positions) {
        std::vector<int> units;
        for (int u : contents.units) {
            if (project.units[u].position == position.position) units.push_back(u);
        }
        bool vertical = position.kind == PositionKind::kVertical;
        if (units.empty() || (!vertical && position.labels == PositionLabels::kInPlace && position.name))
            continue;
        SideList list;
        list.position = position.position;
        std::stable_sort(units.begin(), units.end(), [&](int a, int b) {
            return vertical ? project.units[a].location > project.units[b].location
                            : project.units[a].location < project.units[b].location;
        });
        list.units = std::move(units);
        list.units_here = vertical || position.labels == PositionLabels::kSymbolsOnly;
        double across = position.kind == PositionKind::kAcrossStage
                            ? (position.start.x + position.end.x) / 2 - layout.view.ToSheet({}).x
                            : PositionOf(project, position.position).to_centerline;
        list.to_the_right = across > 0;
        list.anchor =
            position.kind == PositionKind::kAcrossStage && list.to_the_right ? position.end : position.start;
        lists.push_back(std::move(list));
    }
    return lists;
}

std::vector<InstrumentSymbol> SymbolsOf(const Project& project, const PlotContents& contents) {
    std::vector<InstrumentSymbol> symbols;
    std::map<SymbolFamily, int> used;
    for (int type : contents.instrument_types) {
        const std::string& name = InstrumentTypeOf(project, type).name;
        SymbolFamily family = FamilyOfName(name);
        symbols.push_back({family, used[family]++, BeamAngleOfName(name)});
    }
    return symbols;
}

double TitleBlockHeight(size_t title_lines) {
    return kTitleBlockBase + kTitleLineStep * static_cast<double>(title_lines);
}

// One try at a scale: the layout when everything fits, else the most points to the foot at which the plan
// would fit beside the lists this scale gives (0 when those lists alone have no room on the sheet).
struct ScaleTry {
    std::optional<PlotLayout> layout;
    double room = 0;
};

// A way of standing the lists on the sheet: the room it takes from the drawing area across (beside the
// plan) or down (below it), and whether the plan and the lists were placed.
struct ListsPlaced {
    double taken = 0;
    bool placed = false;
};

class PlotLayouter {
public:
    PlotLayouter(const Project& project, const PlotContents& contents, const Sheet& sheet,
                 std::string_view title)
        : project_(project), contents_(contents), symbols_(SymbolsOf(project, contents)) {
        base_.sheet = &sheet;
        base_.symbols = symbols_;
        base_.frame = FrameOf(sheet);
        base_.title_lines = WrapWords(title, kTitleLineCharacters);
        base_.not_placed_lines =
            WrapWords(UnitNumberList(contents.units_not_placed), kNotPlacedLineCharacters);
        bounds_ = PlanBoundsOf(project, contents);
        span_across_ = std::max(bounds_.stage_left - bounds_.stage_right, kLeastSpan);
        span_deep_ = std::max(bounds_.downstage - bounds_.upstage, kLeastSpan);
        for (int p : contents.positions) {
            if (PositionClass(p) != PositionKind::kAcrossStage) continue;
            margins_.left = std::max(margins_.left,
                                     TextWidth(PositionNameOf(project, p), kPositionNameStyle) + kNameRoom);
        }
        column_fits_ = LayOutColumn();
    }

    bool column_fits() const { return column_fits_; }

    // The plot at one scale: the plan with its lists beside it, level with what they list, where the width
    // allows; else with the lists in a band below it.
    ScaleTry AtScale(const Scale& scale) const {
        const double ppf = scale.points_per_foot();
        const double width = span_across_ * ppf + margins_.across();
        const double height = span_deep_ * ppf + 2 * kLabelMarginDeep;
        const double plan_room = PlanRoom(drawing_.width(), drawing_.height());
        if (!(width <= drawing_.width() && height <= drawing_.height())) return {std::nullopt, plan_room};
        PlotLayout layout = base_;
        layout.scale = scale;
        PlanPlacer placer(project_, contents_, symbols_, ppf, bounds_, margins_);
        layout.plan = placer.box();
        layout.view = placer.view();
        placer.Place(layout);
        layout.lists = SideListsOf(project_, contents_, layout);
        if (layout.lists.empty()) {
            Finish(layout, drawing_.left + (drawing_.width() - width) / 2,
                   drawing_.top + (drawing_.height() - height) / 2);
            return {std::move(layout), plan_room};
        }
        double room = 0;
        if (std::optional<ListsPlaced> beside = PlaceListsBeside(layout, width, height)) {
            if (beside->placed) return {std::move(layout), plan_room};
            room = PlanRoom(drawing_.width() - beside->taken, drawing_.height());
        }
        if (std::optional<ListsPlaced> below = PlaceListsBelow(layout, width, height)) {
            if (below->placed) return {std::move(layout), plan_room};
            room = std::max(room, PlanRoom(drawing_.width(), drawing_.height() - kListGap - below->taken));
        }
        return {std::nullopt, room};
    }

    // The largest standard scale of a system that fits, else the largest whole ratio that does.
    std::optional<PlotLayout> Fitting(MeasureSystem system) const {
        for (const Scale& scale : StandardScalesOf(system)) {
            if (ScaleTry found = AtScale(scale); found.layout) return std::move(found.layout);
        }
        return LargestRatioFitting();
    }

private:
    // The most points to the foot at which the plan and the room around it fit in `width` x `height`.
    double PlanRoom(double width, double height) const {
        return std::max(0.0, std::min((width - margins_.across()) / span_across_,
                                      (height - 2 * kLabelMarginDeep) / span_deep_));
    }

    // The plan laid out at (0, 0) moved to its place on the sheet, its lists' anchors with it.
    void Finish(PlotLayout& layout, double plan_left, double plan_top) const {
        ShiftPlan(layout, plan_left, plan_top);
        layout.view = PlanView(layout.scale.points_per_foot(), {bounds_.stage_right, bounds_.upstage},
                               {plan_left + margins_.left, plan_top + kLabelMarginDeep});
        for (SideList& list : layout.lists) ShiftPoint(list.anchor, plan_left, plan_top);
    }

    StackedList Stacked(const SideList& list, double wanted_top) const {
        return {wanted_top, kListHead, static_cast<int>(list.units.size()), kListRow, kListFoot};
    }

    // The lists of each side stacked in columns beside the plan, in the order of their anchors down the
    // sheet; nothing when they do not stack. Places the plan and the lists only when the plan fits between
    // them.
    std::optional<ListsPlaced> PlaceListsBeside(PlotLayout& layout, double width, double height) const {
        const double plan_top = drawing_.top + (drawing_.height() - height) / 2;
        double strips[2] = {0, 0};
        std::vector<StackedPiece> pieces[2];
        for (int side = 0; side < 2; ++side) {
            std::vector<int> order;
            for (size_t i = 0; i < layout.lists.size(); ++i) {
                if (layout.lists[i].to_the_right == (side == 1)) order.push_back(static_cast<int>(i));
            }
            std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
                return layout.lists[static_cast<size_t>(a)].anchor.y <
                       layout.lists[static_cast<size_t>(b)].anchor.y;
            });
            std::vector<StackedList> stacked;
            for (int i : order) {
                const SideList& list = layout.lists[static_cast<size_t>(i)];
                stacked.push_back(Stacked(list, plan_top + list.anchor.y - kListHead / 2));
            }
            std::optional<std::vector<StackedPiece>> stack =
                StackLists(stacked, drawing_.top, drawing_.bottom, kListGap);
            if (!stack) return std::nullopt;
            for (StackedPiece& piece : *stack) piece.list = order[static_cast<size_t>(piece.list)];
            pieces[side] = std::move(*stack);
            strips[side] = ColumnsUsed(pieces[side]) * (kListWidth + kListGap);
        }
        const double taken = strips[0] + strips[1];
        if (!(taken + width <= drawing_.width())) return ListsPlaced{taken, false};
        // The plan in the middle of the drawing area with its lists close beside it.
        const double plan_left = drawing_.left + (drawing_.width() - taken - width) / 2 + strips[0];
        Finish(layout, plan_left, plan_top);
        for (int side = 0; side < 2; ++side) {
            for (const StackedPiece& piece : pieces[side]) {
                double left = side == 0
                                  ? plan_left - (piece.column + 1) * (kListWidth + kListGap)
                                  : plan_left + width + kListGap + piece.column * (kListWidth + kListGap);
                layout.list_pieces.push_back(
                    {piece.list,
                     piece.first_row,
                     piece.row_count,
                     {left, piece.top, left + kListWidth, piece.top + piece.height}});
            }
        }
        return ListsPlaced{taken, true};
    }

    // The lists side by side in a band below the plan, in the order of their anchors across the sheet, in
    // as many columns as the drawing area is wide and no taller than they need; nothing when the area is
    // narrower than a list. Places the plan and the band only when both fit.
    std::optional<ListsPlaced> PlaceListsBelow(PlotLayout& layout, double width, double height) const {
        const int columns =
            static_cast<int>(std::floor((drawing_.width() + kListGap) / (kListWidth + kListGap)));
        if (columns < 1) return std::nullopt;
        std::vector<int> order(layout.lists.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return layout.lists[static_cast<size_t>(a)].anchor.x <
                   layout.lists[static_cast<size_t>(b)].anchor.x;
        });
        std::vector<StackedList> stacked;
        double tallest = 0;
        for (int i : order) {
            stacked.push_back(Stacked(layout.lists[static_cast<size_t>(i)], 0));
            tallest += stacked.back().height(stacked.back().rows) + kListGap;
        }
        auto stack_in = [&](double band) -> std::optional<std::vector<StackedPiece>> {
            std::optional<std::vector<StackedPiece>> stack = StackLists(stacked, 0, band, kListGap);
            if (!stack || ColumnsUsed(*stack) > columns) return std::nullopt;
            return stack;
        };
        // The lowest band that holds them, to the point: all in one column is always a band that does.
        double low = 0;
        double high = tallest;
        while (high - low > kBandPrecision) {
            double middle = (low + high) / 2;
            (stack_in(middle) ? high : low) = middle;
        }
        std::optional<std::vector<StackedPiece>> stack = stack_in(high);
        if (!stack) return std::nullopt;
        if (!(height + kListGap + high <= drawing_.height())) return ListsPlaced{high, false};
        const double plan_left = drawing_.left + (drawing_.width() - width) / 2;
        const double plan_top = drawing_.top + (drawing_.height() - height - kListGap - high) / 2;
        Finish(layout, plan_left, plan_top);
        const double band_top = plan_top + height + kListGap;
        const double band_width = ColumnsUsed(*stack) * (kListWidth + kListGap) - kListGap;
        const double band_left =
            std::clamp(plan_left + width / 2 - band_width / 2, drawing_.left, drawing_.right - band_width);
        for (SideList& list : layout.lists) list.below = true;
        for (const StackedPiece& piece : *stack) {
            double left = band_left + piece.column * (kListWidth + kListGap);
            double top = band_top + piece.top;
            layout.list_pieces.push_back({order[static_cast<size_t>(piece.list)],
                                          piece.first_row,
                                          piece.row_count,
                                          {left, top, left + kListWidth, top + piece.height}});
        }
        return ListsPlaced{high, true};
    }

    // The largest whole ratio that fits. Each ratio that does not fit tells how much room its lists leave
    // for the plan; the next ratio tried is the largest that room allows, so none that would fit is
    // passed over, and the search ends when the lists alone leave no room.
    std::optional<PlotLayout> LargestRatioFitting() const {
        double room = PlanRoom(drawing_.width(), drawing_.height());
        int per = 0;
        for (int tries = 0; room > 0 && per < kLargestRatioTried; ++tries) {
            int next = LargestRatioWithin(room).per;
            // A ratio the room has already refused moves on by one, and after many by a growing step, so
            // that a rig whose lists change with every ratio still ends.
            int least =
                tries < kRatioStepsByOne
                    ? per + 1
                    : static_cast<int>(std::min<double>(kLargestRatioTried, std::ceil(per * kRatioGrowth)));
            per = std::max(next, least);
            ScaleTry found = AtScale({true, 1, per});
            if (found.layout) return std::move(found.layout);
            room = found.room;
        }
        return std::nullopt;
    }

    bool LayOutColumn() {
        std::vector<StackedList> items;
        std::vector<ColumnPiece::Kind> kinds;
        if (!contents_.instrument_types.empty()) {
            items.push_back({0, kTypesHead, static_cast<int>(contents_.instrument_types.size()), kTypeRow,
                             kColumnBoxFoot});
            kinds.push_back(ColumnPiece::Kind::kTypes);
        }
        items.push_back({0, kKeyHeight, 0, 0, 0});
        kinds.push_back(ColumnPiece::Kind::kKey);
        if (!base_.not_placed_lines.empty()) {
            items.push_back({0, kNotPlacedHead, static_cast<int>(base_.not_placed_lines.size()),
                             kNotPlacedRow, kColumnBoxFoot});
            kinds.push_back(ColumnPiece::Kind::kNotPlaced);
        }
        const Box inside = base_.frame.Grown(-kInside);
        double block_height = TitleBlockHeight(base_.title_lines.size());
        base_.title_block = {inside.right - kColumnWidth, inside.bottom - block_height, inside.right,
                             inside.bottom};
        for (StackedList& item : items) item.wanted_top = inside.top;
        std::optional<std::vector<StackedPiece>> pieces =
            StackLists(items, inside.top, base_.title_block.top - kColumnGap, kColumnGap);
        if (!pieces) return false;
        for (const StackedPiece& piece : *pieces) {
            double right = inside.right - piece.column * (kColumnWidth + kColumnGap);
            base_.column.push_back({kinds[static_cast<size_t>(piece.list)],
                                    piece.first_row,
                                    piece.row_count,
                                    {right - kColumnWidth, piece.top, right, piece.top + piece.height}});
        }
        int columns = ColumnsUsed(*pieces);
        drawing_ = {inside.left, inside.top, inside.right - columns * (kColumnWidth + kColumnGap),
                    inside.bottom};
        return drawing_.width() > 0;
    }

    const Project& project_;
    const PlotContents& contents_;
    std::vector<InstrumentSymbol> symbols_;
    PlotLayout base_;
    PlanBounds bounds_;
    double span_across_ = kLeastSpan;
    double span_deep_ = kLeastSpan;
    PlanMargins margins_;
    Box drawing_;
    bool column_fits_ = false;
};

}  // namespace

std::string PositionNameOf(const Project& project, int position) {
    const std::string& name = PositionOf(project, position).name;
    return name.empty() ? std::string(kUnnamedPosition) + std::to_string(position) : name;
}

UnitTexts UnitTextsOf(const Project& project, int u) {
    const Unit& unit = UnitOf(project, u);
    return {std::to_string(u),
            {NumberOrBlank(unit.circuit), NumberOrBlank(unit.dimmer), NumberOrBlank(unit.color)}};
}

Box FrameOf(const Sheet& sheet) {
    return {kSheetMargin, kSheetMargin, sheet.width_points() - kSheetMargin,
            sheet.height_points() - kSheetMargin};
}

PlotPlan LayOutPlot(const Project& project, const PlotContents& contents, const Sheet& sheet,
                    std::optional<Scale> scale, std::string_view title) {
    PlotLayouter layouter(project, contents, sheet, title);
    PlotPlan plan;
    if (!layouter.column_fits()) {
        plan.outcome = PlotOutcome::kSheetTooSmall;
        return plan;
    }
    if (scale) {
        plan.layout = layouter.AtScale(*scale).layout;
        if (plan.layout) return plan;
        std::optional<PlotLayout> fitting =
            layouter.Fitting(scale->ratio ? MeasureSystem::kMetric : MeasureSystem::kImperial);
        plan.outcome = fitting ? PlotOutcome::kScaleTooLarge : PlotOutcome::kSheetTooSmall;
        if (fitting) plan.largest_fit = fitting->scale;
        return plan;
    }
    plan.layout = layouter.Fitting(sheet.system);
    if (!plan.layout) {
        plan.outcome = PlotOutcome::kSheetTooSmall;
    } else if (plan.layout->scale.ratio != (sheet.system == MeasureSystem::kMetric) ||
               std::find(kStandardScales.begin(), kStandardScales.end(), plan.layout->scale) ==
                   kStandardScales.end()) {
        plan.outcome = PlotOutcome::kDrawnBelowStandard;
    }
    return plan;
}

}  // namespace rigbook
