// A place along a lighting position, asked the way the position's number says it is measured, and the
// check that a place across the stage lies on the position. The circuits screen places circuits with
// these, the design screen units.
#pragma once

#include <string_view>

#include "model/stage.h"
#include "ui/input.h"
#include "ui/stage_distance.h"

namespace rigbook {

// Asks a place along the position: across the stage the side and then "HOW FAR " and the side's label,
// 0 to 1000 (nothing more at stage center); on an upright position "HOW HIGH ", on one up and down the
// stage "HOW FAR UPSTAGE", 0 to its length. The feet come with one decimal, signed across the stage (stage
// left positive); the label is the side chosen, empty along the other positions.
StageDistance AskPlaceOnPosition(Input& input, int position_number, const LoadedPosition& position);

// Whether a place across the stage lies on the position: between its stage-right end and that end plus its
// length, in whole feet (halves to even). Where it does not, row 22 says so: too_far, then the side chosen.
bool LiesAcrossPosition(Input& input, const LoadedPosition& position, double feet, std::string_view too_far,
                        std::string_view side);

}  // namespace rigbook
