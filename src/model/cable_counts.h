// The counting behind the cable requirements and the hanging lists: how many cables of each length the
// units need, and which runs are long enough to bundle or to replace by a multi-cable.
// Pure: no screen, no printer.
#pragma once

#include <array>
#include <span>

#include "model/project.h"

namespace rigbook {

// Cable lengths 5 to 1000 feet, as classes 1 to 200 of 5 feet each.
inline constexpr int kCableClasses = 200;
// Cables needed, by class 1 to 200 (the entry at 0 stays 0).
using CableCounts = std::array<int, kCableClasses + 1>;

// Counts the cable of one run in counts by class (the entry at 0 is never counted). Runs under 4 feet need
// no cable, and a run whose class lies past the end of the counts is counted nowhere.
void CountCable(std::span<int> counts, int run_feet);

// The cable of every unit 1 to the unit count, placed or not; a run whose cable would be longer than 1000
// feet is counted nowhere.
CableCounts CountCables(const Project& project);

// A run of 30 feet or more is a long run.
inline constexpr int kLongRunFeet = 30;
inline bool IsLongRun(int run_feet) {
    return run_feet >= kLongRunFeet;
}

}  // namespace rigbook
