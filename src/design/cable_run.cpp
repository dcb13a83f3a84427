// The cable run from a unit's circuit to the unit.
#include "design/cable_run.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "design/entry_prompt.h"
#include "model/circuit_lookup.h"
#include "model/limits.h"
#include "model/rounding.h"
#include "model/tenths.h"
#include "text/number_text.h"
#include "ui/screen_labels.h"
#include "venue/position_row.h"

namespace rigbook {

namespace {

constexpr std::string_view kCableRunPrompt = "CABLE RUN?";
// Spare cable at the two ends of every run.
constexpr int kSlackTenths = 20;
// Cable comes in lengths of 5 feet: 50 tenths.
constexpr int kLengthTenths = 50;
constexpr int kCableFeetPerLength = 5;

constexpr int kCircuitRow = 13;
constexpr int kPositionRow = 14;
constexpr int kPlaceRow = 15;
constexpr int kLabelColumn = 5;
constexpr int kCircuitColumn = 30;
constexpr int kCableRunLabelColumn = 45;
constexpr int kCableRunColumn = 60;
constexpr int kPlaceColumn = 20;

// "CIRCUIT  ##### IS LOCATED AT; ": the circuit number right-aligned in five columns.
std::string CircuitIsLocatedAt(int circuit) {
    char text[40];
    std::snprintf(text, sizeof text, "CIRCUIT  %5d IS LOCATED AT; ", circuit);
    return text;
}

// Shows where a circuit on another position hangs, for the cable run to be asked.
void ShowCircuitElsewhere(DesignState& state, int circuit_number, const LoadedCircuit& circuit) {
    Screen& screen = state.screen();
    screen.ClearRows(kCircuitRow, kPlaceRow);
    screen.PrintAt(kCircuitRow, 1, CircuitIsLocatedAt(circuit_number));
    ShowPositionNameRow(screen, kPositionRow, LoadPosition(state.project(), circuit.position));
    screen.PrintAt(kPlaceRow, kLabelColumn, circuit.place.label);
    screen.PrintAt(kPlaceRow, kPlaceColumn, FeetText(circuit.place.distance));
}

}  // namespace

int ComputeCableRun(double circuit_feet, double unit_feet, int offset_feet) {
    // Worked in whole tenths, so that a run exactly halfway between two lengths always goes up.
    long tenths = std::labs(std::lround(10 * circuit_feet) - std::lround(10 * unit_feet)) + kSlackTenths +
                  10L * offset_feet;
    double lengths = std::floor((tenths + kLengthTenths / 2) / static_cast<double>(kLengthTenths));
    return kCableFeetPerLength * static_cast<int>(lengths);
}

DesignStep CableRunStep(DesignState& state) {
    Unit& unit = state.unit();
    if (unit.circuit == 0) {
        unit.cable_run = 0;
        return FinishCableRun(state);
    }
    LoadedCircuit circuit = LoadCircuit(state.project(), unit.circuit);
    if (circuit.position == unit.position) {
        int run = ComputeCableRun(circuit.location, TenthsToFeet(unit.location), circuit.offset);
        unit.cable_run = RoundToInt16(run);
        return FinishCableRun(state);
    }
    ShowCircuitElsewhere(state, unit.circuit, circuit);
    return DesignStep::kCableRunEditor;
}

DesignStep CableRunEditor(DesignState& state) {
    EntryAnswer answer = AskEntry(state, {kCableRunPrompt, 0, EntryLimits::kLongestCableRun,
                                          UnitField::kCableRun, DesignStep::kCircuitEditor, nullptr});
    if (!answer.has_value()) return answer.step;
    state.unit().cable_run = answer.value;
    return FinishCableRun(state);
}

DesignStep FinishCableRun(DesignState& state) {
    if (!state.entry_mode()) return DesignStep::kReviewWithLoads;
    Screen& screen = state.screen();
    const Unit& unit = state.unit();
    screen.ClearRow(kCircuitRow);
    screen.PrintAt(kCircuitRow, kLabelColumn, ScreenLabels::kCircuit);
    screen.PrintAt(kCircuitRow, kCircuitColumn, NumberText(unit.circuit));
    screen.PrintAt(kCircuitRow, kCableRunLabelColumn, ScreenLabels::kCableRun);
    screen.PrintAt(kCircuitRow, kCableRunColumn, NumberText(unit.cable_run));
    screen.ClearRows(kPositionRow, kPlaceRow);
    return DesignStep::kDimmerEditor;
}

}  // namespace rigbook
