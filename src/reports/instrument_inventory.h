// The counting behind the instrument inventory: how many units of each type the plot uses, and what that
// leaves over in stock or calls for in rentals.
#pragma once

#include <array>

#include "model/project.h"

namespace rigbook {

// Units of each instrument type code 0 to 50 among units 1 to the unit count, placed or not. Units of
// type 0, or of a code outside the inventory, are counted nowhere.
using TypeUseCounts = std::array<int, Project::kInstrumentTypes + 1>;
TypeUseCounts CountUnitsByType(const Project& project);

// What a stock leaves for the units in use: instruments left over, or instruments to rent.
struct StockBalance {
    int available = 0;
    int rental = 0;
    bool operator==(const StockBalance&) const = default;
};
StockBalance StockBalanceOf(int in_use, int stock);

}  // namespace rigbook
