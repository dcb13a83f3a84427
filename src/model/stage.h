// The stage as the plot sees it: the three classes of lighting position, a position in feet with its
// direction words, and where a place along a position lies. The position number says how places along it
// are measured: 1 to 19 run across the stage, 20 to 39 stand upright, 40 to 50 run up and down the stage.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/project.h"

namespace rigbook {

// The side and direction words as the screens and print-outs show them: a value follows each, so each ends
// in a blank.
struct StageWords {
    static constexpr std::string_view kStageLeft = "STAGE LEFT ";
    static constexpr std::string_view kStageRight = "STAGE RIGHT ";
    static constexpr std::string_view kStageCenter = "STAGE CENTER ";
    static constexpr std::string_view kUpstage = "UPSTAGE ";
    static constexpr std::string_view kDownstage = "DOWNSTAGE ";
    static constexpr std::string_view kOnPlaster = "ON PLASTER ";
    static constexpr std::string_view kUp = "UP";
};

// A side or direction word without its trailing blank, as a table cell or a drawing shows it.
std::string_view BareWord(std::string_view word);

enum class PositionKind { kAcrossStage, kVertical, kUpAndDownStage };

// The kind of a position by its number; numbers 0 and below count as across the stage.
PositionKind PositionClass(int position_number);

// A position as the screens and reports use it: feet instead of tenths, and direction words.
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

// The direction word of a distance across the stage ("STAGE LEFT " for stage left, that is positive, ...)
// and of a distance up or down stage ("DOWNSTAGE " for positive, "ON PLASTER " for 0, "UPSTAGE ").
std::string_view SideLabelOf(double across);
std::string_view UpDownLabelOf(double up_down);

// Describes a place given in feet (signed as stored) on a position.
PlaceOnPosition LocationOnPosition(int position_number, double distance);

}  // namespace rigbook
