// Placing labels where they are free: each label has places to try in order (beside its symbol first,
// then farther out with a leader line back to it), and takes the first whose box and leader cross nothing
// drawn before. Pure functions on boxes over an occupancy grid.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "plot/box.h"
#include "plot/occupancy_grid.h"

namespace rigbook {

// The leader is as wide as the line drawn for it.
inline constexpr double kLeaderWidth = 0.5;

struct LabelCandidate {
    Box box;
    std::optional<Box> leader;  // the strip a leader line from the symbol to the box covers
    bool operator==(const LabelCandidate&) const = default;
};

enum class LabelSide { kAbove, kBelow, kLeft, kRight };

// The places of a label of `width` x `height` on one side of the box `anchor` (a symbol): the first `gap`
// from it, centred on it, each next one a row farther out (`row_step` apart) and joined to the anchor by a
// leader along the anchor's centre line.
std::vector<LabelCandidate> StackedCandidates(const Box& anchor, double width, double height, LabelSide side,
                                              int rows, double gap, double row_step);

// Files a candidate's box and leader in the grid when both lie inside `bounds` and cross nothing filed;
// gives the grid's numbers of what it filed, or nothing when the place is taken.
std::optional<std::vector<size_t>> TryPlace(OccupancyGrid& grid, const Box& bounds,
                                            const LabelCandidate& candidate);

// Places one label at the first of its candidates that is free; gives the index of that candidate, or -1.
// The numbers of what it filed are added to `filed`.
int PlaceLabel(OccupancyGrid& grid, const Box& bounds, std::span<const LabelCandidate> candidates,
               std::vector<size_t>& filed);

// Places every label of a group in turn, or none of them: when one finds no free place, everything the
// group filed is taken back out of the grid. Gives the candidate index of each label.
std::optional<std::vector<int>> PlaceAllOrNone(OccupancyGrid& grid, const Box& bounds,
                                               std::span<const std::vector<LabelCandidate>> labels);

}  // namespace rigbook
