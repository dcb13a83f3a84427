// The order in which the units of a lighting position hang along it, as the electrician reads it from one
// end of the position.
// Pure: no screen, no printer.
#pragma once

#include <vector>

#include "model/project.h"

namespace rigbook {

// Which end of a position a hanging list starts from.
enum class HangingDirection {
    kFromStageRight,  // ascending distance: from stage right, or from the bottom of a position
    kFromStageLeft,   // descending distance: from stage left, or from the top of a position
};

// A unit at a place along a position, in tenths of a foot as stored.
struct HungUnit {
    int unit = 0;
    int location = 0;
};

// Whether a comes before b from stage right: the lower place first, at the same place the lower unit. The
// work notes list the units of a position, those still hung and those struck, in this order.
inline bool HangsBefore(const HungUnit& a, const HungUnit& b) {
    if (a.location != b.location) return a.location < b.location;
    return a.unit < b.unit;
}

// The units hung on a position in the order of its list: by their place along it, from stage right (or
// the bottom) upward, or the other way round. Units at the same place come in unit-number order from the
// end the list starts at. Every unit on the position is there, however many hang on it.
std::vector<int> UnitsInHangingOrder(const Project& project, int position, HangingDirection direction);

}  // namespace rigbook
