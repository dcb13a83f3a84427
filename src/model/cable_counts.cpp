// Cables counted by length class.
#include "model/cable_counts.h"

#include "model/loads.h"
#include "model/record_lookup.h"

namespace rigbook {

void CountCable(std::span<int> counts, int run_feet) {
    const int cable_class = CableClass(run_feet);
    // Class 0 fails the first test, which keeps the entry at 0 untouched; counts of 201 entries
    // take classes 1 to 200 and drop 201.
    if (cable_class >= 1 && static_cast<size_t>(cable_class) < counts.size()) ++counts[cable_class];
}

CableCounts CountCables(const Project& project) {
    CableCounts cables{};
    for (int u = 1; u <= ExistingUnits(project); ++u) CountCable(cables, project.units[u].cable_run);
    return cables;
}

}  // namespace rigbook
