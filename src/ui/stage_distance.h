// A distance on the stage plan, asked as a direction and then "HOW FAR " with the direction's label. The
// positions and focus areas screens ask their sides and up-and-down distances this way; the circuits screen
// and the design screen ask a place across the stage this way.
#pragma once

#include <string_view>

#include "ui/input.h"

namespace rigbook {

// Across the stage (stage left, center, right) or up and down it (upstage, on plaster, downstage).
enum class StageAxis { kAcrossStage, kUpAndDownStage };
// Whether the distance is taken in whole feet or in feet with one decimal.
enum class DistanceForm { kWholeFeet, kOneDecimal };

struct StageDistance {
    NavigationKey key = NavigationKey::kNone;  // the key typed at "HOW FAR ", kNone for a distance
    double feet = 0;         // signed: stage left and downstage positive; 0 for stage center and on plaster
    std::string_view label;  // the direction chosen, as its label
};

// Asks the direction (RIGHT, CENTER, OR LEFT or UP, DOWNSTAGE, ON PLASTER), then, unless it is stage center
// or on plaster, "HOW FAR " + its label, 0 to 1000; stage right and upstage make the distance negative.
StageDistance AskStageDistance(Input& input, StageAxis axis, DistanceForm form);

}  // namespace rigbook
