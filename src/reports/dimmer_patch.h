// What the two patch lists print of the patch: the dimmer rows, shared by the patch by circuits and the
// patch by unit numbers.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "model/patch.h"
#include "model/project.h"
#include "reports/print_out.h"
#include "reports/reports.h"
#include "text/print_stream.h"
#include "ui/ask_range.h"
#include "ui/session.h"

namespace rigbook {

// A row of a patch list shows this many of a dimmer's circuits or units.
inline constexpr int kPatchEntriesPerRow = 8;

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
