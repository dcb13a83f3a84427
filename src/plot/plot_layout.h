// Where everything of a light plot stands on its sheet, before a line is drawn: the scale chosen (or the
// reason none fits), the plan at true scale with every label placed clear of every other label and of every
// symbol, the side lists of the positions whose units are listed, and the column of legend, key, units not
// placed and title block. The drawing only paints what this says.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/project.h"
#include "plot/box.h"
#include "plot/plot_contents.h"
#include "plot/plot_geometry.h"
#include "plot/sheet.h"
#include "plot/text_size.h"
#include "plot/unit_symbol.h"

namespace rigbook {

// The looks of the plot's texts.
inline constexpr TextStyle kUnitNumberStyle = {8, true, false};
inline constexpr TextStyle kUnitInfoStyle = {6, false, false};
inline constexpr TextStyle kPositionNameStyle = {10, true, false};
inline constexpr TextStyle kFocusNameStyle = {8, false, true};
inline constexpr TextStyle kStageWordStyle = {7, false, false};

// The side lists: a box of `kListWidth` with a title line, a line of column words and a row a unit.
inline constexpr double kListWidth = 170;
inline constexpr double kListHead = 24;
inline constexpr double kListRow = 10;
inline constexpr double kListFoot = 4;
inline constexpr double kListGap = 9;

// How much of its units' labels a position across or up and down the stage shows on the plan.
enum class PositionLabels {
    kInPlace,      // number, circuit, dimmer and colour beside every unit
    kNumbersOnly,  // the numbers beside the units, the rest in a side list
    kSymbolsOnly,  // the symbols alone on the plan, every unit in a side list
};

// The texts of a unit: its number, then circuit, dimmer and colour (blank where it has none).
struct UnitTexts {
    std::string number;
    std::string info[3];
};
UnitTexts UnitTextsOf(const Project& project, int unit);

// A label's box and the strip of its leader line, if it stands away from its symbol.
struct PlacedLabel {
    Box box;
    std::optional<Box> leader;
};

struct PlanUnit {
    int unit = 0;
    SheetPoint centre;
    Facing facing = Facing::kUp;
    Box symbol;  // on the sheet, with the halo of a unit with a warning
    std::optional<PlacedLabel> number;
    std::optional<PlacedLabel> info;  // circuit, dimmer and colour, one under the other
    bool listed = false;              // its symbol on the plan is a picture only: the unit is in a list
};

struct PlanPosition {
    int position = 0;
    PositionKind kind = PositionKind::kAcrossStage;
    SheetPoint start;
    SheetPoint end;
    std::optional<Box> name;  // the name's box beside the position, if it found a place
    PositionLabels labels = PositionLabels::kInPlace;
};

struct PlanFocus {
    int area = 0;
    SheetPoint centre;
    std::optional<PlacedLabel> name;
};

struct StageWord {
    std::string text;
    Box box;
};

// The list of a position's units beside the plan.
struct SideList {
    int position = 0;
    std::vector<int> units;  // in the order listed: highest first on a vertical position, else along it
    bool units_here = true;  // the rows are the units themselves (not the details of units on the plan)
    bool to_the_right = false;
    bool below = false;  // in the band below the plan rather than beside it
    SheetPoint anchor;   // the spot or the end of the position its leader starts from
};

struct ListPiece {
    int list = 0;  // in PlotLayout::lists
    int first_row = 0;
    int row_count = 0;
    Box box;
};

// The boxes of the sheet's column: the instrument types (in as many pieces as columns need), the key,
// the units not placed.
struct ColumnPiece {
    enum class Kind { kTypes, kKey, kNotPlaced };
    Kind kind = Kind::kTypes;
    int first_row = 0;
    int row_count = 0;
    Box box;
};

inline constexpr double kColumnWidth = 252;
inline constexpr double kTypesHead = 22;
inline constexpr double kTypeRow = 15;
inline constexpr double kKeyHeight = 128;
inline constexpr double kNotPlacedHead = 22;
inline constexpr double kNotPlacedRow = 13;
inline constexpr double kColumnBoxFoot = 6;

struct PlotLayout {
    const Sheet* sheet = nullptr;
    Scale scale;
    Box frame;
    Box plan;  // the plan with the room kept around it for labels
    PlanView view{1, {}, {}};
    std::vector<PlanPosition> positions;
    std::vector<PlanUnit> units;
    std::vector<PlanFocus> focus_areas;
    std::vector<StageWord> stage_words;
    std::vector<SideList> lists;
    std::vector<ListPiece> list_pieces;
    std::vector<ColumnPiece> column;
    std::vector<std::string> not_placed_lines;
    std::vector<std::string> title_lines;
    Box title_block;
    std::vector<InstrumentSymbol> symbols;  // one for each type of the legend, in its order
};

enum class PlotOutcome {
    kDrawn,
    kDrawnBelowStandard,  // too large for every standard scale of the sheet: drawn at a whole ratio
    kScaleTooLarge,       // the scale asked for does not fit; `largest_fit` does
    kSheetTooSmall,       // the side lists or the column alone need more room than the sheet has
};

struct PlotPlan {
    PlotOutcome outcome = PlotOutcome::kDrawn;
    std::optional<PlotLayout> layout;
    std::optional<Scale> largest_fit;
};

// Lays out the plot on the sheet at the scale asked for, or at the largest standard scale of the sheet's
// own system that fits when none is asked for.
PlotPlan LayOutPlot(const Project& project, const PlotContents& contents, const Sheet& sheet,
                    std::optional<Scale> scale, std::string_view title);

// The inside of the sheet's frame.
Box FrameOf(const Sheet& sheet);

}  // namespace rigbook

namespace rigbook {

// A position's name, or "POSITION N" for one without a name.
std::string PositionNameOf(const Project& project, int position);

// The words at the ends of the stage lines and below the plan.
inline constexpr std::string_view kCentreLineWord = "CENTER LINE";
inline constexpr std::string_view kPlasterLineWord = "PLASTER LINE";
inline constexpr std::string_view kHouseWord = "HOUSE";

}  // namespace rigbook
