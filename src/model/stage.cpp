// Positions in feet and places along them.
#include "model/stage.h"

#include <cstdlib>

#include "model/tenths.h"

namespace rigbook {

namespace {

// Converts stored positions to feet and puts direction words to signed distances. LoadPosition
// reads a position record and derives its labels and unsigned distances from the signed values.
// LocationOnPosition describes a place along a position, where the position number alone decides
// whether the distance runs across, up or upstage. The words are views of constants, so they stay
// valid after the project is gone.
constexpr std::string_view kUnassigned = "UNASSIGNED";
constexpr int kLastAcrossStage = 19;
constexpr int kLastVertical = 39;

}  // namespace

std::string_view BareWord(std::string_view word) {
    while (!word.empty() && word.back() == ' ') word.remove_suffix(1);
    // The result shares the characters of the word passed in, and a word of blanks only comes back
    // empty.
    return word;
}

std::string_view SideLabelOf(double across) {
    if (across > 0) return StageWords::kStageLeft;
    if (across < 0) return StageWords::kStageRight;
    return StageWords::kStageCenter;
}

std::string_view UpDownLabelOf(double up_down) {
    if (up_down > 0) return StageWords::kDownstage;
    if (up_down < 0) return StageWords::kUpstage;
    return StageWords::kOnPlaster;
}

PositionKind PositionClass(int position_number) {
    if (position_number <= kLastAcrossStage) return PositionKind::kAcrossStage;
    if (position_number <= kLastVertical) return PositionKind::kVertical;
    return PositionKind::kUpAndDownStage;
}

LoadedPosition LoadPosition(const Project& project, int position_number) {
    LoadedPosition loaded;
    // Record 0 is not read from the table here; it takes the same branch as numbers out of range.
    // Centerline and plaster keep their 0, so the labels below become "STAGE CENTER " and "ON
    // PLASTER ".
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
    // Labels and distances are derived after both branches, so the pseudo-record gets them too. A
    // centerline of -12 gives "STAGE RIGHT " and 12.
    loaded.side_label = SideLabelOf(loaded.centerline);
    loaded.side_distance = std::abs(static_cast<int>(loaded.centerline));
    loaded.up_down_label = UpDownLabelOf(loaded.plaster);
    loaded.up_down_distance = loaded.plaster < 0 ? -loaded.plaster : loaded.plaster;
    return loaded;
}

PlaceOnPosition LocationOnPosition(int position_number, double distance) {
    if (position_number <= kLastAcrossStage) {
        // The sign moves into the word and letter: -7.5 on position 5 gives "STAGE RIGHT ", 'R'
        // and 7.5.
        if (distance > 0) return {StageWords::kStageLeft, 'L', distance};
        if (distance < 0) return {StageWords::kStageRight, 'R', -distance};
        return {StageWords::kStageCenter, 'C', 0};
    }
    // Position 25 gives "UP" and position 45 "UPSTAGE ", both with the letter 'U'. The distance
    // keeps its sign here, unlike across the stage.
    return {position_number > kLastVertical ? StageWords::kUpstage : StageWords::kUp, 'U', distance};
}

}  // namespace rigbook
