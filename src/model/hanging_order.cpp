// The units of a position in their order along it.
#include "model/hanging_order.h"

#include <algorithm>

#include "model/record_lookup.h"

namespace rigbook {

std::vector<int> UnitsInHangingOrder(const Project& project, int position, HangingDirection direction) {
    std::vector<HungUnit> hung;
    const int existing = ExistingUnits(project);
    for (int u = 1; u <= existing; ++u) {
        if (project.units[u].position == position) hung.push_back({u, project.units[u].location});
    }
    // Unit numbers differ, so no two entries tie and the order is fully determined.
    std::sort(hung.begin(), hung.end(), HangsBefore);
    // Reversing also flips units at the same place: 4 before 7 from stage right becomes 7 before 4
    // from stage left.
    if (direction == HangingDirection::kFromStageLeft) std::reverse(hung.begin(), hung.end());
    std::vector<int> units;
    units.reserve(hung.size());
    for (const HungUnit& h : hung) units.push_back(h.unit);
    return units;
}

}  // namespace rigbook
