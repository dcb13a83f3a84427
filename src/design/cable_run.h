// The cable run of a unit: worked out from its circuit when the circuit hangs on the unit's own position,
// asked when it hangs elsewhere.
#pragma once

#include <cstdint>

#include "design/design_state.h"

namespace rigbook {

// The cable from a circuit at circuit_feet to a unit at unit_feet on one position: the distance between
// them plus 2 feet plus the circuit's offset, to the nearest 5 feet, a value halfway going up.
int ComputeCableRun(double circuit_feet, double unit_feet, int offset_feet);

// Sets the cable run after the circuit (or, on review, the location) has changed.
DesignStep CableRunStep(DesignState& state);
// "CABLE RUN?": asked for a circuit on another position, and from the field menu.
DesignStep CableRunEditor(DesignState& state);
// Stores the cable run as it stands and shows it while a new unit is entered.
DesignStep FinishCableRun(DesignState& state);

}  // namespace rigbook
