// Label places and the greedy placement over the occupancy grid.
#include "plot/label_placement.h"

namespace rigbook {

// Labels are placed greedily: StackedCandidates lists the places from nearest to farthest, and
// PlaceLabel takes the first that TryPlace can file. PlaceAllOrNone does this for a group, in
// order. The grid is the shared state: each box or leader filed becomes an obstacle for the labels
// after it, so the order of the calls decides the result. The numbers the grid gives back are kept
// so that a failed group can be undone.
std::vector<LabelCandidate> StackedCandidates(const Box& anchor, double width, double height, LabelSide side,
                                              int rows, double gap, double row_step) {
    std::vector<LabelCandidate> candidates;
    const double half_leader = kLeaderWidth / 2;
    for (int row = 0; row < rows; ++row) {
        // With a gap of 2 and a row step of 10, rows 0, 1 and 2 stand 2, 12 and 22 away.
        double out = gap + row * row_step;  // from the anchor's edge to the near edge of the label
        LabelCandidate candidate;
        switch (side) {
            // As y grows downward, above means smaller values: an anchor top of 100, a distance of
            // 12 and a height of 10 give a box from 78 to 88 and a leader from 88 to 100.
            case LabelSide::kAbove:
                candidate.box = {anchor.centre_x() - width / 2, anchor.top - out - height,
                                 anchor.centre_x() + width / 2, anchor.top - out};
                if (row > 0)
                    candidate.leader = Box{anchor.centre_x() - half_leader, candidate.box.bottom,
                                           anchor.centre_x() + half_leader, anchor.top};
                break;
            case LabelSide::kBelow:
                candidate.box = {anchor.centre_x() - width / 2, anchor.bottom + out,
                                 anchor.centre_x() + width / 2, anchor.bottom + out + height};
                if (row > 0)
                    candidate.leader = Box{anchor.centre_x() - half_leader, anchor.bottom,
                                           anchor.centre_x() + half_leader, candidate.box.top};
                break;
            case LabelSide::kLeft:
                candidate.box = {anchor.left - out - width, anchor.centre_y() - height / 2, anchor.left - out,
                                 anchor.centre_y() + height / 2};
                if (row > 0)
                    candidate.leader = Box{candidate.box.right, anchor.centre_y() - half_leader, anchor.left,
                                           anchor.centre_y() + half_leader};
                break;
            case LabelSide::kRight:
                candidate.box = {anchor.right + out, anchor.centre_y() - height / 2,
                                 anchor.right + out + width, anchor.centre_y() + height / 2};
                if (row > 0)
                    candidate.leader = Box{anchor.right, anchor.centre_y() - half_leader, candidate.box.left,
                                           anchor.centre_y() + half_leader};
                break;
        }
        candidates.push_back(candidate);
    }
    return candidates;
}

std::optional<std::vector<size_t>> TryPlace(OccupancyGrid& grid, const Box& bounds,
                                            const LabelCandidate& candidate) {
    if (!Inside(candidate.box, bounds) || grid.Overlaps(candidate.box)) return std::nullopt;
    if (candidate.leader && (!Inside(*candidate.leader, bounds) || grid.Overlaps(*candidate.leader)))
        return std::nullopt;
    // Nothing is filed until both box and leader have passed, so a refused candidate leaves the
    // grid as it was and the next can be tried.
    std::vector<size_t> filed = {grid.Insert(candidate.box)};
    if (candidate.leader) filed.push_back(grid.Insert(*candidate.leader));
    return filed;
}

int PlaceLabel(OccupancyGrid& grid, const Box& bounds, std::span<const LabelCandidate> candidates,
               std::vector<size_t>& filed) {
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (auto ids = TryPlace(grid, bounds, candidates[i])) {
            // Added to the end, since the list may already hold the numbers of earlier labels in
            // the group.
            filed.insert(filed.end(), ids->begin(), ids->end());
            return static_cast<int>(i);
        }
    }
    // Also the answer for an empty candidate list; the grid and the list are then unchanged.
    return -1;
}

std::optional<std::vector<int>> PlaceAllOrNone(OccupancyGrid& grid, const Box& bounds,
                                               std::span<const std::vector<LabelCandidate>> labels) {
    std::vector<int> chosen;
    std::vector<size_t> filed;
    for (const std::vector<LabelCandidate>& label : labels) {
        int index = PlaceLabel(grid, bounds, label, filed);
        // Earlier labels are not moved to make room, so one label without a free place fails the
        // whole group. The list holds leaders as well as boxes, and removing both restores the
        // grid for the caller.
        if (index < 0) {
            for (size_t id : filed) grid.Remove(id);
            return std::nullopt;
        }
        chosen.push_back(index);
    }
    // An empty group gives an empty list, which is a success and differs from nullopt.
    return chosen;
}

}  // namespace rigbook
