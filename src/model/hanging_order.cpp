// The units of a position in their order along it.
#include "model/hanging_order.h"

#include <algorithm>

#include "model/record_lookup.h"

namespace rigbook {

std::vector<int> UnitsInHangingOrder(const Project& project, int position, HangingDirection direction) {
    std::vector<int> units;
    for (int u = 1; u <= ExistingUnits(project); ++u) {
        if (project.units[u].position == position) units.push_back(u);
    }
    // Stable, so that units at the same place stay in unit-number order.
    std::stable_sort(units.begin(), units.end(),
                     [&](int a, int b) { return project.units[a].location < project.units[b].location; });
    if (direction == HangingDirection::kFromStageLeft) std::reverse(units.begin(), units.end());
    return units;
}

}  // namespace rigbook
