// The electrical side of a unit while it is designed: who shares its circuit and its dimmer, their loads
// with the overload and mispatch warnings, and the state of its twofer link. The checks only show.
#pragma once

#include <array>
#include <cstdint>

#include "model/project.h"
#include "platform/screen.h"

namespace rigbook {

// A circuit may carry this many watts before the review warns.
inline constexpr int kCircuitWarningLoad = 2150;
// While a circuit number is typed, the warning comes only from this load on.
inline constexpr int kCircuitTypedWarningLoad = 2252;

// The watts of one unit: those of its instrument type, 0 for a type without an inventory record.
int UnitWattage(const Project& project, const Unit& unit);

// The watts on a circuit: every unit 1 to the unit count patched to it.
int CircuitLoad(const Project& project, int circuit);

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

// The state of a unit's twofer link to its partner (the partner not 0).
struct TwoferState {
    enum class Link { kPair, kThreeFer, kDisagreement };
    Link link = Link::kPair;
    int16_t third = 0;           // the third unit of a three-fer
    bool circuit_error = false;  // the partner is on another circuit
    bool operator==(const TwoferState&) const = default;
};

TwoferState ComputeTwofer(const Project& project, int unit_number);

// Shows the twofer state of a unit with a partner on row 19.
void CheckTwofer(Screen& screen, const Project& project, int unit_number);

// Shows the circuit and dimmer lists with their loads on rows 17 and 18, the twofer check on row 19 and
// the warnings on row 21.
void ShowUnitLoads(Screen& screen, const Project& project, int unit_number);

// Warns on row 21 when a circuit just typed carries the typed-warning load or more; row 21 is not cleared.
void CheckCircuitLoad(Screen& screen, const Project& project, int circuit);

}  // namespace rigbook
