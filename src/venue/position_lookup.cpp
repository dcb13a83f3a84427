// Position lookups.
#include "venue/position_lookup.h"

#include <cstdlib>

#include "ui/number_text.h"
#include "ui/screen_labels.h"

namespace rigbook {

namespace {

// Turns stored positions into the feet, labels and unsigned distances that get printed, and puts
// them on the screen. LoadPosition is the centre: it reads one record, converts it and takes its
// labels from SideLabelOf and UpDownLabelOf, and the Show functions print the LoadedPosition that
// results. The position number alone decides how a place is measured, so PositionClass and
// LocationOnPosition share the limits 19 and 39.
constexpr std::string_view kUnassigned = "UNASSIGNED";
constexpr std::string_view kUp = "UP";
constexpr int kLastAcrossStage = 19;
constexpr int kLastVertical = 39;

constexpr int kNumberColumn = 40;
constexpr int kLineNameColumn = 10;
constexpr int kLineLengthLabelColumn = 35;
constexpr int kLineLengthColumn = 45;
constexpr int kLineHeightLabelColumn = 50;
constexpr int kLineHeightColumn = 60;
constexpr int kBlockFirstRow = 11;

}  // namespace

std::string_view SideLabelOf(double across) {
    if (across > 0) return ScreenLabels::kStageLeft;
    if (across < 0) return ScreenLabels::kStageRight;
    return ScreenLabels::kStageCenter;
}

std::string_view UpDownLabelOf(double up_down) {
    if (up_down > 0) return ScreenLabels::kDownstage;
    if (up_down < 0) return ScreenLabels::kUpstage;
    return ScreenLabels::kOnPlaster;
}

// Each limit is the last number of its kind: 19 is across the stage, 20 and 39 are vertical, 40 is
// up and down. The table's end is not checked, so 51 also comes out as up and down.
PositionKind PositionClass(int position_number) {
    if (position_number <= kLastAcrossStage) return PositionKind::kAcrossStage;
    if (position_number <= kLastVertical) return PositionKind::kVertical;
    return PositionKind::kUpAndDownStage;
}

LoadedPosition LoadPosition(const Project& project, int position_number) {
    LoadedPosition loaded;
    if (position_number < 1 || position_number > Project::kPositions) {
        // Centerline and plaster keep their default of 0 here, so the labels set below become
        // those for stage center and on plaster.
        loaded.name = kUnassigned;
        loaded.length = 1;
        loaded.height = 1.0;
    } else {
        const Position& position = project.positions[position_number];
        // Height and plaster are stored in tenths of a foot, so a stored height of 185 loads as
        // 18.5; length and centerline are taken as they stand.
        loaded.name = position.name;
        loaded.length = position.length;
        loaded.height = TenthsToFeet(position.height);
        loaded.centerline = position.to_centerline;
        loaded.plaster = TenthsToFeet(position.to_plaster);
    }
    loaded.side_label = SideLabelOf(loaded.centerline);
    // Widening to int first lets a centerline of -32768 give 32768, which an int16_t cannot hold.
    loaded.side_distance = std::abs(static_cast<int>(loaded.centerline));
    loaded.up_down_label = UpDownLabelOf(loaded.plaster);
    loaded.up_down_distance = loaded.plaster < 0 ? -loaded.plaster : loaded.plaster;
    return loaded;
}

// Across the stage the sign moves into label and letter: -12.5 on position 7 becomes stage right,
// 'R', 12.5. From position 20 on the distance keeps its sign, and 'U' serves both other kinds,
// which only the label tells apart.
PlaceOnPosition LocationOnPosition(int position_number, double distance) {
    if (position_number <= kLastAcrossStage) {
        if (distance > 0) return {ScreenLabels::kStageLeft, 'L', distance};
        if (distance < 0) return {ScreenLabels::kStageRight, 'R', -distance};
        return {ScreenLabels::kStageCenter, 'C', 0};
    }
    return {position_number > kLastVertical ? ScreenLabels::kUpstage : kUp, 'U', distance};
}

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
    screen.MoveTo(row, 1);
    return position;
}

namespace {

// Shared by the rows with and without a number, so that length and height line up whatever starts
// the row.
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
    screen.ClearRow(first_row);
    ShowPositionRow(screen, first_row, position_number, LoadPosition(project, position_number));
    ShowField(screen, place_row, {label, FeetText(distance)});
    screen.LineEnd();
}

}  // namespace rigbook
