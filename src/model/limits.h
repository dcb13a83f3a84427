// The limits the entry screens put on a typed answer. Everything that takes values from outside the
// screens (the CSV import) checks against these same numbers, so that a value one refuses the other
// refuses too. The longest names are those of model/project.h.
#pragma once

#include "model/project.h"

namespace rigbook {

struct EntryLimits {
    // Positions: a length of at least one foot puts the position in use; heights in feet.
    static constexpr int kShortestPosition = 1;
    static constexpr int kLongestPosition = 999;
    static constexpr int kHighestPosition = 200;
    // Any distance from the centre line or the plaster line, in feet.
    static constexpr int kFarthestOnStage = 1000;
    // Circuits: the cable a circuit's outlet adds to every run from it, in feet.
    static constexpr int kLongestCircuitOffset = 99;
    // Dimmers: watts.
    static constexpr int kLargestDimmerCapacity = 32250;
    // Instrument types: a wattage of at least one watt defines the type.
    static constexpr int kSmallestWattage = 1;
    static constexpr int kLargestWattage = 10000;
    static constexpr int kLargestStock = 250;
    static constexpr int kLargestFrameSize = 150;
    // Focus areas: the height of the area, in feet.
    static constexpr int kHighestFocus = 1000;
    // Units: the type code prompt takes more codes than the inventory has, the check then refuses them.
    static constexpr int kHighestTypeCode = 99;
    static constexpr int kHighestColor = 9999;
    static constexpr int kLongestCableRun = 1000;
    static constexpr int kHighestHangingMethod = static_cast<int>(kHangingMethodNames.size()) - 1;
    static constexpr int kHighestTwofer = Project::kUnits;
};

}  // namespace rigbook
