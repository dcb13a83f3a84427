// The counting behind the instrument inventory: how many units of each type the plot uses, and what that
// leaves over in stock or calls for in rentals.
// Pure: no screen, no printer.
#pragma once

#include <array>

#include "model/project.h"

namespace rigbook {

// Units by instrument type code 0 to 50 (the entry at 0 stays 0).
using TypeUseCounts = std::array<int, Project::kInstrumentTypes + 1>;

// Counts one unit of a type; a unit of type 0, or of a code outside the inventory, is counted nowhere.
void CountType(TypeUseCounts& counts, int type);

// Units of each type among units 1 to the unit count, placed or not.
TypeUseCounts CountUnitsByType(const Project& project);

// What a stock leaves for the units in use: instruments left over, or instruments to rent.
struct StockBalance {
    int available = 0;
    int rental = 0;
    bool operator==(const StockBalance&) const = default;
};
StockBalance StockBalanceOf(int in_use, int stock);

}  // namespace rigbook
