// Circuit lookup.
#include "model/circuit_lookup.h"

#include "model/tenths.h"

namespace rigbook {

// The range test uses the size of the circuit table, not the project's circuit count, so a number
// beyond the count still returns what its entry holds.
LoadedCircuit LoadCircuit(const Project& project, int circuit_number) {
    LoadedCircuit loaded;
    if (circuit_number >= 1 && circuit_number <= Project::kCircuits) {
        const Circuit& circuit = project.circuits[circuit_number];
        loaded.position = circuit.position;
        loaded.location = TenthsToFeet(circuit.location);
        loaded.offset = circuit.offset;
    }
    // Runs for a number outside the table too, describing position 0 at location 0.
    loaded.place = LocationOnPosition(loaded.position, loaded.location);
    return loaded;
}

}  // namespace rigbook
