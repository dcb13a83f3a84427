// Circuit and dimmer loads and twofer links of a unit.
#include "design/unit_loads.h"

#include <algorithm>
#include <vector>

#include "model/patch.h"
#include "model/record_lookup.h"
#include "text/number_text.h"
#include "ui/screen_labels.h"

namespace rigbook {

namespace {

// Gathers the electrical facts of one unit and prints them on the lower rows of the design screen.
// ComputeUnitLoads reads the patches of the unit's circuit and dimmer into a UnitLoads and touches
// no screen. ShowUnitLoads clears the rows, takes those figures and prints them, and leaves the
// partner row to ShowTwofer. ShowCircuitLoadWarning stands apart: it takes a circuit number
// instead of a unit and writes only to the warning row.
constexpr std::string_view kInThisCircuit = "IN THIS CIRCUIT ";
constexpr std::string_view kInThisDimmer = "IN THIS DIMMER";
constexpr std::string_view kLoad = "LOAD";
constexpr std::string_view kDimmerMispatch = "DIMMER MISPATCH";
constexpr std::string_view kThreeFerWith = "THREE-FER WITH";
constexpr std::string_view kTwoferCircuitError = "TWOFER CIRCUIT ERROR";

constexpr int kCircuitRow = 17;
constexpr int kDimmerRow = 18;
constexpr int kTwoferRow = 19;
constexpr int kWarningRow = 21;
// The three warnings share one row. This one fills columns 20 to 34, so it ends before the dimmer
// warning starts at 40.
constexpr int kMispatchColumn = 20;
constexpr int kDimmerOverloadColumn = 40;
constexpr int kCircuitOverloadColumn = 60;
// The list slots; the last one stands at 63 so that it stays clear of the load.
constexpr std::array<int, UnitLoads::kSlots> kSlotColumns = {20, 25, 30, 35, 40, 45, 50, 55, 60, 63};
constexpr int kLoadLabelColumn = 68;
constexpr int kLoadColumn = 73;
constexpr int kThreeFerColumn = 35;
constexpr int kThirdUnitColumn = 50;
constexpr int kDisagreementColumn = 8;
constexpr int kPartnerColumn = 30;
constexpr int kCircuitErrorColumn = 57;

// The first numbers of a list in the slots of the review; the slots after them stay empty.
void FillSlots(std::array<int16_t, UnitLoads::kSlots>& slots, const std::vector<int16_t>& numbers) {
    // With 13 numbers only the first ten are copied; with three, the other seven slots keep their
    // initial 0. The loads come from the patch, so this cut does not change them.
    std::copy_n(numbers.begin(), std::min(numbers.size(), slots.size()), slots.begin());
}

void ShowList(Screen& screen, int row, std::string_view caption,
              const std::array<int16_t, UnitLoads::kSlots>& list) {
    screen.PrintAt(row, 1, caption);
    // The first slot is written even when it is empty: a dimmer whose only units have no circuit shows 0.
    screen.PrintAt(row, kSlotColumns[0], NumberText(list[0]));
    // A 0 ends the list: slots 7, 12, 0 print 7 at column 20 and 12 at column 25.
    for (int slot = 1; slot < UnitLoads::kSlots && list[slot] != 0; ++slot) {
        screen.PrintAt(row, kSlotColumns[slot], NumberText(list[slot]));
    }
}

void ShowLoad(Screen& screen, int row, int load) {
    screen.PrintAt(row, kLoadLabelColumn, kLoad);
    screen.PrintAt(row, kLoadColumn, NumberText(load));
}

}  // namespace

UnitLoads ComputeUnitLoads(const Project& project, int unit_number) {
    UnitLoads loads;
    const Unit& current = UnitOf(project, unit_number);
    const CircuitPatch circuit = CircuitPatchOf(project, current.circuit);
    const DimmerPatch dimmer = DimmerPatchOf(project, current.dimmer);
    FillSlots(loads.circuit_units, circuit.units);
    loads.circuit_load = circuit.load;
    // The limit itself warns here, at 2150, while a dimmer loaded exactly to its capacity does
    // not. Both tests use highest_load, not the load that is displayed.
    loads.circuit_overload = !circuit.units.empty() && circuit.highest_load >= kCircuitWarningLoad;
    // The unit's own entry never differs from itself, so one other unit with a different dimmer is
    // needed. On a circuit whose units go to dimmers 5, 5 and 8, each of the three reports a
    // mispatch.
    loads.mispatch = std::any_of(circuit.units.begin(), circuit.units.end(),
                                 [&](int u) { return project.units[u].dimmer != current.dimmer; });
    FillSlots(loads.dimmer_circuits, dimmer.circuits);
    loads.dimmer_load = dimmer.load;
    loads.dimmer_overload =
        !dimmer.units.empty() && dimmer.highest_load > DimmerOf(project, current.dimmer).capacity;
    return loads;
}

void ShowTwofer(Screen& screen, const Project& project, int unit_number) {
    screen.ClearRow(kTwoferRow);
    const TwoferLink link = TwoferLinkOf(project, unit_number);
    switch (link.kind) {
        case TwoferLink::Kind::kNone:
        // A matching pair gets no text, so the cleared row stays blank unless the circuit check
        // below adds to it.
        case TwoferLink::Kind::kReciprocal: break;
        case TwoferLink::Kind::kRing:
            screen.PrintAt(kTwoferRow, kThreeFerColumn, kThreeFerWith);
            screen.PrintAt(kTwoferRow, kThirdUnitColumn, NumberText(link.partners_partner));
            break;
        case TwoferLink::Kind::kBroken:
            screen.PrintAt(kTwoferRow, 1, ScreenLabels::kTwofer);
            screen.PrintAt(kTwoferRow, kDisagreementColumn, ScreenLabels::kDisagreementUnit);
            screen.PrintAt(kTwoferRow, kPartnerColumn, NumberText(UnitOf(project, unit_number).twofer));
            break;
    }
    // Tested outside the switch because it can accompany a link of another kind, even a reciprocal
    // one. It starts at column 57, to the right of the other texts.
    if (link.partner_on_other_circuit) screen.PrintAt(kTwoferRow, kCircuitErrorColumn, kTwoferCircuitError);
}

void ShowUnitLoads(Screen& screen, const Project& project, int unit_number) {
    const Unit& current = UnitOf(project, unit_number);
    // Both rows are cleared first, since a unit without warnings or partner prints nothing there
    // and the text of the unit shown before would remain.
    screen.ClearRow(kWarningRow);
    screen.ClearRow(kTwoferRow);
    if (current.twofer != 0) ShowTwofer(screen, project, unit_number);

    UnitLoads loads = ComputeUnitLoads(project, unit_number);
    if (loads.mispatch) screen.PrintAt(kWarningRow, kMispatchColumn, kDimmerMispatch);
    if (loads.dimmer_overload)
        screen.PrintAt(kWarningRow, kDimmerOverloadColumn, ScreenLabels::kDimmerOverload);
    if (loads.circuit_overload) {
        screen.PrintAt(kWarningRow, kCircuitOverloadColumn, ScreenLabels::kCircuitOverload);
    }

    screen.ClearRow(kCircuitRow);
    if (current.circuit != 0) ShowList(screen, kCircuitRow, kInThisCircuit, loads.circuit_units);
    // The circuit's load is printed even for circuit 0, while the row of dimmer 0 stays blank.
    ShowLoad(screen, kCircuitRow, loads.circuit_load);

    screen.ClearRow(kDimmerRow);
    if (current.dimmer != 0) {
        ShowList(screen, kDimmerRow, kInThisDimmer, loads.dimmer_circuits);
        ShowLoad(screen, kDimmerRow, loads.dimmer_load);
    }
}

void ShowCircuitLoadWarning(Screen& screen, const Project& project, int circuit) {
    // A load of 2200 stays silent here, although it is above the review's limit of 2150.
    if (CircuitWatts(project, circuit) >= kCircuitTypedWarningLoad) {
        screen.PrintAt(kWarningRow, kCircuitOverloadColumn, ScreenLabels::kCircuitOverload);
    }
}

}  // namespace rigbook
