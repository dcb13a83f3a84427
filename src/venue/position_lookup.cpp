// Position lookups.
#include "venue/position_lookup.h"

#include <cstdlib>

#include "ui/number_text.h"
#include "ui/screen_labels.h"

namespace rigbook {

namespace {

constexpr std::string_view kUnassigned = "UNASSIGNED";
constexpr std::string_view kUp = "UP";
constexpr int kLastAcrossStage = 19;
constexpr int kLastVertical = 39;

constexpr int kLabelColumn = 5;
constexpr int kValueColumn = 20;
constexpr int kNumberColumn = 40;
constexpr int kLineNameColumn = 10;
constexpr int kLineLengthLabelColumn = 35;
constexpr int kLineLengthColumn = 45;
constexpr int kLineHeightLabelColumn = 50;
constexpr int kLineHeightColumn = 60;
constexpr int kBlockFirstRow = 11;
constexpr int kBlockLastRow = 15;

std::string_view SideLabel(int centerline) {
    if (centerline > 0) return ScreenLabels::kStageLeft;
    if (centerline < 0) return ScreenLabels::kStageRight;
    return ScreenLabels::kStageCenter;
}

std::string_view UpDownLabel(double plaster) {
    if (plaster > 0) return ScreenLabels::kDownstage;
    if (plaster < 0) return ScreenLabels::kUpstage;
    return ScreenLabels::kOnPlaster;
}

}  // namespace

PositionKind PositionClass(int position_number) {
    if (position_number <= kLastAcrossStage) return PositionKind::kAcrossStage;
    if (position_number <= kLastVertical) return PositionKind::kVertical;
    return PositionKind::kUpAndDownStage;
}

LoadedPosition LoadPosition(const Project& project, int position_number) {
    LoadedPosition loaded;
    if (position_number < 1 || position_number > Project::kPositions) {
        loaded.name = kUnassigned;
        loaded.length = 1;
        loaded.height = 1.0;
    } else {
        const Position& position = project.positions[position_number];
        loaded.name = position.name;
        loaded.length = position.length;
        loaded.height = TenthsToFeet(position.height);
        loaded.centerline = position.to_centerline;
        loaded.plaster = TenthsToFeet(position.to_plaster);
    }
    loaded.side_label = SideLabel(loaded.centerline);
    loaded.side_distance = static_cast<int16_t>(std::abs(loaded.centerline));
    loaded.up_down_label = UpDownLabel(loaded.plaster);
    loaded.up_down_distance = loaded.plaster < 0 ? -loaded.plaster : loaded.plaster;
    return loaded;
}

PlaceOnPosition LocationOnPosition(int position_number, double distance) {
    if (position_number <= kLastAcrossStage) {
        if (distance > 0) return {ScreenLabels::kStageLeft, 'L', distance};
        if (distance < 0) return {ScreenLabels::kStageRight, 'R', -distance};
        return {ScreenLabels::kStageCenter, 'C', 0};
    }
    return {position_number > kLastVertical ? ScreenLabels::kUpstage : kUp, 'U', distance};
}

LoadedPosition ShowPositionBlock(Screen& screen, const Project& project, int position_number) {
    for (int row = kBlockFirstRow; row <= kBlockLastRow; ++row) screen.ClearRow(row);
    LoadedPosition position = LoadPosition(project, position_number);
    int row = kBlockFirstRow;
    screen.PrintAt(row, kLabelColumn, ScreenLabels::kPositionName);
    screen.PrintAt(row, kValueColumn, position.name);
    screen.PrintAt(row++, kNumberColumn, NumberText(position_number));
    screen.PrintAt(row, kLabelColumn, ScreenLabels::kLength);
    screen.PrintAt(row++, kValueColumn, NumberText(position.length));
    screen.PrintAt(row, kLabelColumn, ScreenLabels::kHeight);
    screen.PrintAt(row++, kValueColumn, FeetText(position.height));
    screen.PrintAt(row, kLabelColumn, position.side_label);
    screen.PrintAt(row++, kValueColumn, NumberText(position.side_distance));
    screen.PrintAt(row, kLabelColumn, position.up_down_label);
    screen.PrintAt(row, kValueColumn, FeetText(position.up_down_distance));
    screen.LineEnd();
    return position;
}

void ShowPositionLine(Screen& screen, const Project& project, int position_number, std::string_view label,
                      double distance) {
    constexpr int kPositionRow = 11;
    constexpr int kPlaceRow = 12;
    screen.ClearRow(kPositionRow);
    LoadedPosition position = LoadPosition(project, position_number);
    screen.PrintAt(kPositionRow, kLabelColumn, NumberText(position_number));
    screen.PrintAt(kPositionRow, kLineNameColumn, position.name);
    screen.PrintAt(kPositionRow, kLineLengthLabelColumn, ScreenLabels::kLength);
    screen.PrintAt(kPositionRow, kLineLengthColumn, NumberText(position.length));
    screen.PrintAt(kPositionRow, kLineHeightLabelColumn, ScreenLabels::kHeight);
    screen.PrintAt(kPositionRow, kLineHeightColumn, NumberText(position.height));
    screen.ClearRow(kPlaceRow);
    screen.PrintAt(kPlaceRow, kLabelColumn, label);
    screen.PrintAt(kPlaceRow, kValueColumn, FeetText(distance));
    screen.LineEnd();
}

}  // namespace rigbook
