// Loads, twofer links and cable classes of a plot.
#include "model/loads.h"

#include <string>

#include "model/record_lookup.h"
#include "model/rounding.h"

namespace rigbook {

// Adds up watts, turns cable runs into classes and traces twofer links, reading the project
// without changing it. Type, comment and partner numbers go through the lookups of
// record_lookup.h, so one outside its table reads as an empty record. The totals walk the units
// afresh on every call and keep nothing between calls.
int UnitWattage(const Project& project, const Unit& unit) {
    return InstrumentTypeOf(project, unit.instrument_type).wattage;
}

// Circuit 0 gets no special treatment: the sum is then that of the units without a circuit, while
// CircuitPatchOf returns an empty patch for 0.
int CircuitWatts(const Project& project, int circuit) {
    int load = 0;
    for (int u = 1; u <= ExistingUnits(project); ++u) {
        if (project.units[u].circuit == circuit) load += UnitWattage(project, project.units[u]);
    }
    return load;
}

int DimmerWatts(const Project& project, int dimmer) {
    int load = 0;
    for (int u = 1; u <= ExistingUnits(project); ++u) {
        if (project.units[u].dimmer == dimmer) load += UnitWattage(project, project.units[u]);
    }
    return load;
}

bool HasCommentText(const Project& project, int code) {
    return CommentTextOf(project, code).size() > 1;
}

int CableClass(int run_feet) {
    if (run_feet < kShortestCabledRun) return 0;
    // The division must be in floating point for the rounding to see the fraction: 7 feet give 1.4
    // and class 1, 8 feet give 1.6 and class 2.
    return static_cast<int>(RoundHalfEven(run_feet / static_cast<double>(kCableStep)));
}

TwoferLink TwoferLinkOf(const Project& project, int unit_number) {
    TwoferLink link;
    const Unit& unit = UnitOf(project, unit_number);
    if (unit.twofer == 0) return link;
    const Unit& partner = UnitOf(project, unit.twofer);
    link.partner = unit.twofer;
    link.partners_partner = partner.twofer;
    link.partner_on_other_circuit = partner.circuit != unit.circuit;
    if (link.partners_partner == unit_number) {
        link.kind = TwoferLink::Kind::kReciprocal;
        return link;
    }
    const Unit& third = UnitOf(project, link.partners_partner);
    // If unit 3 names 5, 5 names 8 and 8 names 3, the link of 3 is a ring with 8 as third unit. A
    // partner that names nobody gives 0 here, and record 0 never counts as a third unit.
    if (link.partners_partner != 0 && third.twofer == unit_number) {
        link.kind = TwoferLink::Kind::kRing;
        link.third_on_other_circuit = third.circuit != unit.circuit;
    } else {
        link.kind = TwoferLink::Kind::kBroken;
    }
    return link;
}

}  // namespace rigbook
