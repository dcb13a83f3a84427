// The loads of a plot and the links between its units, as the design screen, the all-errors test, the
// print-outs, the tables and the drawing all count them: a unit's watts, the watts on circuits and dimmers,
// the twofer link of a unit, the cable class of a run, whether a unit is placed.
// Pure: no screen, no printer.
#pragma once

#include "model/project.h"

namespace rigbook {

// The watts of one unit: those of its instrument type, 0 for a type without an inventory record.
int UnitWattage(const Project& project, const Unit& unit);

// The watts on a circuit and on a dimmer: every unit 1 to the unit count patched to it, placed or not.
// Whole sums, so that a heavily loaded circuit shows its true load.
int CircuitWatts(const Project& project, int circuit);
int DimmerWatts(const Project& project, int dimmer);

// A unit is placed (hung on the plot) when it has a position.
inline bool IsPlaced(const Unit& unit) {
    return unit.position != 0;
}

// A comment code has a text when its text is longer than one character (one character counts as none).
bool HasCommentText(const Project& project, int code);

// Runs shorter than this need no cable.
inline constexpr int kShortestCabledRun = 4;
// Cables come in steps of this many feet.
inline constexpr int kCableStep = 5;
// The cable class of a run in feet: run / 5 rounded half to even, so 4 to 7 feet take a 5-foot cable
// (class 1), 8 to 12 a 10-foot one; 0 for runs under 4 feet.
int CableClass(int run_feet);

// How a unit's twofer partner links back to it.
struct TwoferLink {
    enum class Kind {
        kNone,        // no partner
        kReciprocal,  // the partner names this unit (also a unit twofered with itself)
        kRing,        // a threefer: partner, partner's partner and this unit name each other in a ring
        kBroken,      // the partner's partner is neither this unit nor the third unit of a ring
    };
    Kind kind = Kind::kNone;
    int partner = 0;
    int partners_partner = 0;  // for a ring: the third unit, two steps along it
    bool partner_on_other_circuit = false;
    bool third_on_other_circuit = false;  // a ring's third unit on another circuit than this unit
    bool operator==(const TwoferLink&) const = default;
};

// The twofer link of a unit; a partner number outside the unit table reads as an empty unit.
TwoferLink TwoferLinkOf(const Project& project, int unit_number);

}  // namespace rigbook
