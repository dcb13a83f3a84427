// Looking up a lighting position and describing a place along it. The position number says how places
// along it are measured: 1 to 19 run across the stage, 20 to 39 stand upright, 40 to 50 run up and down.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/project.h"
#include "platform/screen.h"
#include "ui/field_text.h"

namespace rigbook {

enum class PositionKind { kAcrossStage, kVertical, kUpAndDownStage };

// The kind of a position by its number; numbers 0 and below count as across the stage.
PositionKind PositionClass(int position_number);

// A position as the screens and reports use it: feet instead of tenths, and direction labels.
struct LoadedPosition {
    std::string name;
    int16_t length = 0;
    double height = 0;       // feet
    int16_t centerline = 0;  // whole feet, stage left positive
    double plaster = 0;      // feet, downstage positive
    std::string_view side_label;
    int side_distance = 0;  // wide enough for the distance of a centerline of -32768
    std::string_view up_down_label;
    double up_down_distance = 0;
};

// Reads a position. Numbers below 1 (and any outside the table) give the pseudo-record "UNASSIGNED" of
// length 1 and height 1.0: a unit or circuit on position 0 is simply not placed.
LoadedPosition LoadPosition(const Project& project, int position_number);

// A place along a position, described for the screen and the reports.
struct PlaceOnPosition {
    std::string_view label;  // "STAGE LEFT ", "STAGE CENTER ", "STAGE RIGHT ", "UP" or "UPSTAGE "
    char letter = 'C';       // 'L', 'C', 'R' or 'U'
    double distance = 0;     // printable: never negative across the stage
};

// The direction label of a distance across the stage ("STAGE LEFT " for stage left, that is positive, ...)
// and of a distance up or down stage ("DOWNSTAGE " for positive, "ON PLASTER " for 0, "UPSTAGE ").
std::string_view SideLabelOf(double across);
std::string_view UpDownLabelOf(double up_down);

// The five fields of a position as the screens show them: name, length, height, side, up/down.
inline constexpr int kPositionFieldCount = 5;
std::array<FieldText, kPositionFieldCount> PositionFields(const LoadedPosition& position);

// Describes a place given in feet (signed as stored) on a position.
PlaceOnPosition LocationOnPosition(int position_number, double distance);

// Shows a position on rows 11 to 15 (name and number, length, height, side, up/down) and returns it.
LoadedPosition ShowPositionBlock(Screen& screen, const Project& project, int position_number);

// A position on one row: its number and name, its length and its height, at the columns every screen that
// lists a position uses. The row is not cleared first.
void ShowPositionRow(Screen& screen, int row, int position_number, const LoadedPosition& position);
// The same row without the number: the name starts the row.
void ShowPositionNameRow(Screen& screen, int row, const LoadedPosition& position);

// Shows a position on a cleared row (as ShowPositionRow), row 11 unless another is given, and a place along
// it on the row below.
void ShowPositionLine(Screen& screen, const Project& project, int position_number, std::string_view label,
                      double distance, int first_row = 11);

}  // namespace rigbook
