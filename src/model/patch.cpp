// The patch of a plot: one way of adding a unit to a dimmer or a circuit, used by the walk for one record
// and by the walk for all of them.
#include "model/patch.h"

#include <algorithm>

#include "model/loads.h"
#include "model/record_lookup.h"

namespace rigbook {

namespace {

constexpr std::string_view kVacant = "VACANT";
constexpr std::string_view kOk = "OK";
constexpr std::string_view kCapacity = "CAPACITY";
constexpr std::string_view kOverload = "OVERLOAD";

// Adds a unit's number and watts to what a dimmer or a circuit carries.
template <typename Entry>
void AddUnitTo(Entry& entry, int number, int watts) {
    entry.units.push_back(static_cast<int16_t>(number));
    entry.load += watts;
    entry.highest_load = entry.units.size() == 1 ? entry.load : std::max(entry.highest_load, entry.load);
}

// Lists the distinct circuits of a dimmer's units, its units already in it, in the order of their first use.
// listed_for holds, by circuit of the table, the last dimmer it was listed for, so that each unit is
// looked at once; a circuit outside the table is looked for among those already listed.
void ListCircuits(const Project& project, int dimmer, DimmerPatch& patch, std::vector<int>& listed_for) {
    for (const int u : patch.units) {
        const int16_t circuit = project.units[u].circuit;
        if (circuit == 0) continue;
        if (circuit >= 1 && circuit <= Project::kCircuits) {
            if (listed_for[circuit] == dimmer) continue;
            listed_for[circuit] = dimmer;
        } else if (std::find(patch.circuits.begin(), patch.circuits.end(), circuit) != patch.circuits.end()) {
            continue;
        }
        patch.circuits.push_back(circuit);
    }
}

// Room for the last dimmer each circuit of the table was listed for: none yet.
std::vector<int> NoCircuitListed() {
    return std::vector<int>(Project::kCircuits + 1, 0);
}

}  // namespace

DimmerPatch DimmerPatchOf(const Project& project, int dimmer) {
    DimmerPatch patch;
    if (dimmer == 0) return patch;
    for (int u = 1; u <= ExistingUnits(project); ++u) {
        const Unit& unit = project.units[u];
        if (unit.dimmer == dimmer) AddUnitTo(patch, u, UnitWattage(project, unit));
    }
    std::vector<int> listed_for = NoCircuitListed();
    ListCircuits(project, dimmer, patch, listed_for);
    return patch;
}

CircuitPatch CircuitPatchOf(const Project& project, int circuit) {
    CircuitPatch patch;
    if (circuit == 0) return patch;
    for (int u = 1; u <= ExistingUnits(project); ++u) {
        const Unit& unit = project.units[u];
        if (unit.circuit == circuit) AddUnitTo(patch, u, UnitWattage(project, unit));
    }
    return patch;
}

Patch::Patch(const Project& project) : dimmers_(Project::kDimmers + 1), circuits_(Project::kCircuits + 1) {
    for (int u = 1; u <= ExistingUnits(project); ++u) {
        const Unit& unit = project.units[u];
        const int watts = UnitWattage(project, unit);
        if (unit.dimmer >= 1 && unit.dimmer <= Project::kDimmers) AddUnitTo(dimmers_[unit.dimmer], u, watts);
        if (unit.circuit >= 1 && unit.circuit <= Project::kCircuits)
            AddUnitTo(circuits_[unit.circuit], u, watts);
    }
    std::vector<int> listed_for = NoCircuitListed();
    for (int d = 1; d <= Project::kDimmers; ++d) ListCircuits(project, d, dimmers_[d], listed_for);
}

const DimmerPatch& Patch::dimmer(int number) const {
    if (number < 0 || number > Project::kDimmers) return no_dimmer_;
    return dimmers_[number];
}

const CircuitPatch& Patch::circuit(int number) const {
    if (number < 0 || number > Project::kCircuits) return no_circuit_;
    return circuits_[number];
}

DimmerStatus DimmerStatusOf(int capacity, int load) {
    if (IsVacantLoad(load)) return DimmerStatus::kVacant;
    if (capacity > load) return DimmerStatus::kOk;
    if (capacity == load) return DimmerStatus::kCapacity;
    return DimmerStatus::kOverload;
}

std::string_view DimmerStatusText(DimmerStatus status) {
    switch (status) {
        case DimmerStatus::kVacant: return kVacant;
        case DimmerStatus::kOk: return kOk;
        case DimmerStatus::kCapacity: return kCapacity;
        case DimmerStatus::kOverload: return kOverload;
    }
    return kVacant;
}

}  // namespace rigbook
