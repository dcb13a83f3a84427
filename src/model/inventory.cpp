// Units counted by instrument type, and the stock they leave.
#include "model/inventory.h"

#include "model/record_lookup.h"

namespace rigbook {

void CountType(TypeUseCounts& counts, int type) {
    if (type >= 1 && type <= Project::kInstrumentTypes) ++counts[type];
}

TypeUseCounts CountUnitsByType(const Project& project) {
    TypeUseCounts counts{};
    for (int u = 1; u <= ExistingUnits(project); ++u) CountType(counts, project.units[u].instrument_type);
    return counts;
}

StockBalance StockBalanceOf(int in_use, int stock) {
    if (stock < in_use) return {0, in_use - stock};
    return {stock - in_use, 0};
}

}  // namespace rigbook
