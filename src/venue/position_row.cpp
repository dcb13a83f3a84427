// The position block and row of the screens.
#include "venue/position_row.h"

#include "text/number_text.h"
#include "ui/screen_labels.h"

namespace rigbook {

namespace {

// Prints a position in two shapes, a block with one field a row and a single row at fixed columns.
// ShowPositionBlock and ShowPositionLine load the position themselves through LoadPosition, while
// the other row functions take one already loaded.
constexpr int kNumberColumn = 40;
constexpr int kLineNameColumn = 10;
constexpr int kLineLengthLabelColumn = 35;
constexpr int kLineLengthColumn = 45;
constexpr int kLineHeightLabelColumn = 50;
constexpr int kLineHeightColumn = 60;
constexpr int kBlockFirstRow = 11;

}  // namespace

// The order matters beyond this function: the block prints the fields downwards in it, and the
// positions screen numbers its review fields 1 to 5 to match. The side and up/down distances carry
// no sign, since their labels give the direction.
std::array<FieldText, kPositionFieldCount> PositionFields(const LoadedPosition& position) {
    return {{
        {ScreenLabels::kPositionName, position.name},
        {ScreenLabels::kLength, NumberText(position.length)},
        {ScreenLabels::kHeight, FeetText(position.height)},
        {position.side_label, NumberText(position.side_distance)},
        {position.up_down_label, FeetText(position.up_down_distance)},
    }};
}

LoadedPosition ShowPositionBlock(Screen& screen, const Project& project, int position_number) {
    LoadedPosition position = LoadPosition(project, position_number);
    int row = kBlockFirstRow;
    for (const FieldText& field : PositionFields(position)) ShowField(screen, row++, field);
    screen.PrintAt(kBlockFirstRow, kNumberColumn, NumberText(position_number));
    // The row is 16 by now, 11 plus the five fields, so the cursor waits just below the block.
    screen.MoveTo(row, 1);
    return position;
}

namespace {

void ShowPositionMeasures(Screen& screen, int row, const LoadedPosition& position) {
    screen.PrintAt(row, kLineLengthLabelColumn, ScreenLabels::kLength);
    screen.PrintAt(row, kLineLengthColumn, NumberText(position.length));
    screen.PrintAt(row, kLineHeightLabelColumn, ScreenLabels::kHeight);
    screen.PrintAt(row, kLineHeightColumn, NumberText(position.height));
}

}  // namespace

void ShowPositionRow(Screen& screen, int row, int position_number, const LoadedPosition& position) {
    screen.PrintAt(row, kFieldLabelColumn, NumberText(position_number));
    screen.PrintAt(row, kLineNameColumn, position.name);
    ShowPositionMeasures(screen, row, position);
}

void ShowPositionNameRow(Screen& screen, int row, const LoadedPosition& position) {
    screen.PrintAt(row, 1, position.name);
    ShowPositionMeasures(screen, row, position);
}

void ShowPositionLine(Screen& screen, const Project& project, int position_number, std::string_view label,
                      double distance, int first_row) {
    const int place_row = first_row + 1;
    // Only fixed columns are printed next, so old text between them would remain without this.
    screen.ClearRow(first_row);
    ShowPositionRow(screen, first_row, position_number, LoadPosition(project, position_number));
    ShowField(screen, place_row, {label, FeetText(distance)});
    screen.LineEnd();
}

}  // namespace rigbook
