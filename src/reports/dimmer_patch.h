// The patch of a plot, derived from its units (each names a circuit and a dimmer), and what the two patch
// lists print of it: the dimmer status and the dimmer rows, shared by the patch by circuits and the patch
// by unit numbers.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "model/project.h"
#include "reports/print_out.h"
#include "reports/reports.h"
#include "text/print_stream.h"
#include "ui/ask_range.h"
#include "ui/session.h"

namespace rigbook {

// The circuits kept for a dimmer, of which the first 8 are printed.
inline constexpr int kPatchCircuitRoom = 11;
// The units kept for a dimmer, of which the first 16 are printed, 8 to a row.
inline constexpr int kPatchUnitRoom = 20;
inline constexpr int kPatchEntriesPerRow = 8;

// What is patched into one dimmer.
struct DimmerPatch {
    // The distinct circuits of its units in the order of the lowest unit number using each.
    std::array<int16_t, kPatchCircuitRoom> circuit_list{};
    int circuit_count = 0;
    // Its unit numbers in ascending order.
    std::array<int16_t, kPatchUnitRoom> unit_list{};
    int unit_count = 0;
    // The watts of all its units (also those past the room of the lists), a whole sum that never wraps.
    int load = 0;

    std::span<const int16_t> circuits() const { return {circuit_list.data(), size_t(circuit_count)}; }
    std::span<const int16_t> units() const { return {unit_list.data(), size_t(unit_count)}; }
};

// One entry for every dimmer number 0 to the dimmer table's end, so that any dimmer a project names has
// its own entry. Units 1 to the unit count are scanned, placed or not; a unit on dimmer 0, or on a number
// outside the table, is passed over; circuit 0 gives no circuit entry but its watts count.
using PatchTable = std::vector<DimmerPatch>;
PatchTable BuildPatchTable(const Project& project);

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
std::string_view DimmerStatusText(DimmerStatus status);

// The row of a vacant dimmer: number, name, capacity and "VACANT".
void WriteVacantDimmer(PrintStream& out, const Project& project, int dimmer);
// One row of a dimmer with load: number, name, capacity, up to 8 entries (an entry not there prints 0),
// load and status.
// Both leave the line for the caller to end.
void WriteDimmerRow(PrintStream& out, const Project& project, int dimmer, std::span<const int16_t> entries,
                    int load);

// What sets one patch list apart from the other.
struct PatchListLayout {
    std::string_view title;
    // The column header's words before "LOAD   STATUS", and the column where that starts.
    std::string_view list_words;
    int load_header_column;
    // Prints one dimmer: its rows, their count and the paging after them. False when the stop key ends
    // the list.
    bool (*print_dimmer)(PrintOut& job, const Project& project, int dimmer, const DimmerPatch& patch);
};

// The banner and the range questions with the word "DIMMER ", as the answers of a patch list.
ReportAnswers AskPatchAnswers(Session& session);
// Prints a patch list: its heading on every page, and each dimmer of the range (the answered one kept
// within the dimmers that exist; all of them when none was given) until the stop key ends it.
void PrintPatchList(Session& session, const ReportAnswers& answers, const PatchListLayout& layout);

}  // namespace rigbook
