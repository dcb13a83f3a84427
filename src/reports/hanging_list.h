// One lighting position's hanging list, as the electrician hangs the rig from it: every unit on the
// position in its place along it, each with a data line and a note line of twofer remarks and hanging
// method, then the instruments, the cables and the twofers the position needs.
#pragma once

#include <string>
#include <string_view>

#include "model/hanging_order.h"
#include "model/project.h"
#include "reports/print_out.h"
#include "reports/reports.h"

namespace rigbook {

// A position can hold a hanging list when it is in use (its length is 1 or more). Position 0, the
// reserved record "NOT USED", is in use: its list holds the units that are not placed.
bool PositionInUse(const Project& project, int position);

// What a unit's note line says about its twofer partner.
struct TwoferRemarks {
    std::string link;          // the third unit of a threefer, or that the partner does not name it back
    std::string_view circuit;  // that the partner is patched to another circuit
    bool reciprocal = false;   // the partner names this unit back: one half of a twofer
    bool operator==(const TwoferRemarks&) const = default;
};
TwoferRemarks TwoferRemarksOf(const Project& project, int unit);

// The position as its list names it: "1ST ELECTRIC, POSITION   1".
std::string PositionLabel(const Project& project, int position);

// Prints the position's list into the job: heading, units, the three summaries and a form feed. A key
// pressed while the units print ends them and the summaries follow; one pressed during a summary ends that
// summary. Prints nothing for a position not in use or without units.
void PrintHangingList(PrintOut& job, const Project& project, int position, HangingDirection direction);

}  // namespace rigbook
