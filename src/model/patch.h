// The patch of a plot, derived from its units (each names a circuit and a dimmer): the circuits and the
// units on a dimmer, the units on a circuit, their loads, and where a dimmer stands against its capacity.
// The patch lists, the design screen's review, the all-errors test and the tables all read it from here;
// each shows as many of the circuits and units as it has room for.
// Pure: no screen, no printer.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "model/project.h"

namespace rigbook {

// What is patched into one dimmer.
struct DimmerPatch {
    // The distinct circuits of its units, never circuit 0, in the order of the lowest unit number using each.
    std::vector<int16_t> circuits;
    // Its unit numbers in ascending order.
    std::vector<int16_t> units;
    // The watts of all its units, a whole sum that never wraps.
    int load = 0;
    // The highest the load stands after one of its units is added, in unit order: the load itself unless an
    // instrument type of negative watts (which only a file can hold) comes later; 0 without units.
    int highest_load = 0;
};

// The units patched to one circuit, in ascending order, and their load as on a dimmer.
struct CircuitPatch {
    std::vector<int16_t> units;
    int load = 0;
    int highest_load = 0;
};

// The patch of one dimmer or one circuit: units 1 to the unit count, placed or not, that name it. Number 0
// stands for no dimmer or no circuit: nothing is patched to it.
DimmerPatch DimmerPatchOf(const Project& project, int dimmer);
CircuitPatch CircuitPatchOf(const Project& project, int circuit);

// The patch of every dimmer and every circuit from one walk over the units, for what goes through them
// all. Each record of the tables has its entry, the same as the one of DimmerPatchOf and CircuitPatchOf;
// a number outside a table names an empty entry.
class Patch {
public:
    explicit Patch(const Project& project);

    const DimmerPatch& dimmer(int number) const;
    const CircuitPatch& circuit(int number) const;

private:
    std::vector<DimmerPatch> dimmers_;
    std::vector<CircuitPatch> circuits_;
    DimmerPatch no_dimmer_;
    CircuitPatch no_circuit_;
};

// Where a dimmer stands against its capacity.
enum class DimmerStatus {
    kVacant,    // no load (0 watts or less): printed without load or status
    kOk,        // load below capacity
    kCapacity,  // load equal to capacity
    kOverload,  // load above capacity
};
DimmerStatus DimmerStatusOf(int capacity, int load);
// A dimmer whose load is 0 watts or less is vacant, whatever is patched into it.
inline bool IsVacantLoad(int load) {
    return load <= 0;
}
// "VACANT", "OK", "CAPACITY" or "OVERLOAD".
std::string_view DimmerStatusText(DimmerStatus status);

}  // namespace rigbook
