// The electrical side of a unit while it is designed: who shares its circuit and its dimmer, their loads
// with the overload and mispatch warnings, and the state of its twofer link. The checks only show.
#pragma once

#include <array>
#include <cstdint>

#include "model/loads.h"
#include "model/project.h"
#include "platform/screen.h"

namespace rigbook {

// A circuit may carry this many watts before the review warns.
inline constexpr int kCircuitWarningLoad = 2150;
// While a circuit number is typed, the warning comes only from this load on.
inline constexpr int kCircuitTypedWarningLoad = 2252;

// The loads of a unit's circuit and dimmer and what the review lists and warns about.
struct UnitLoads {
    static constexpr int kSlots = 10;
    // CircuitUnitList: the units on the circuit in unit order, the first ten of them (0 = empty slot).
    std::array<int16_t, kSlots> circuit_units{};
    // DimmerCircuitList: the distinct circuits on the dimmer in order of first appearance (0 = empty).
    std::array<int16_t, kSlots> dimmer_circuits{};
    int circuit_load = 0;
    int dimmer_load = 0;
    bool mispatch = false;  // a unit on the circuit goes to another dimmer
    bool circuit_overload = false;
    bool dimmer_overload = false;
};

// Works out the loads of a unit (1 to 1000) from the unit records.
UnitLoads ComputeUnitLoads(const Project& project, int unit_number);

// Shows the twofer state of a unit with a partner on row 19.
void ShowTwofer(Screen& screen, const Project& project, int unit_number);

// Shows the circuit and dimmer lists with their loads on rows 17 and 18, the twofer check on row 19 and
// the warnings on row 21.
void ShowUnitLoads(Screen& screen, const Project& project, int unit_number);

// Warns on row 21 when a circuit just typed carries the typed-warning load or more; row 21 is not cleared.
void ShowCircuitLoadWarning(Screen& screen, const Project& project, int circuit);

}  // namespace rigbook
