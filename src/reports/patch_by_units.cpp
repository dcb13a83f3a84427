// The dimmer patch by unit numbers: for each dimmer of a range, the units patched into it (8 to a row, a
// second row for the 9th to 16th), its load and its status. A vacant dimmer takes one line with no empty
// line before it; every row counts two lines, and a page is fed once a dimmer's rows bring it to 50.
#include <algorithm>

#include "reports/dimmer_patch.h"
#include "reports/reports.h"

namespace rigbook {

namespace {

constexpr int kLinesPerRow = 2;
constexpr int kRowsPerDimmer = 2;

// A key ends the report after the row just printed: nothing more but the closing form feed.
bool PrintDimmer(PrintOut& job, const Project& project, int dimmer, const DimmerPatch& patch) {
    if (IsVacantLoad(patch.load)) {
        WriteVacantDimmer(job.out(), project, dimmer);
        if (job.EndCountedLine(kLinesPerRow)) return false;
    } else {
        const std::span<const int16_t> units = patch.units;
        for (int row = 0; row < kRowsPerDimmer; ++row) {
            const size_t first = static_cast<size_t>(row * kPatchEntriesPerRow);
            if (row > 0 && units.size() <= first) break;
            job.EndLine();
            WriteDimmerRow(job.out(), project, dimmer, units.subspan(std::min(first, units.size())),
                           patch.load);
            if (job.EndCountedLine(kLinesPerRow)) return false;
        }
    }
    job.PageIfFull();
    return true;
}

constexpr PatchListLayout kPatchByUnits = {
    .title = "PATCH LIST BY UNITS",
    .list_words = "DIMMER   NAME  CAPACITY UNIT NUMBER",
    .load_header_column = 62,
    .print_dimmer = &PrintDimmer,
};

}  // namespace

void RunPatchByUnits(Session& session) {
    PrintPatchByUnits(session, AskPatchAnswers(session));
}

void PrintPatchByUnits(Session& session, const ReportAnswers& answers) {
    PrintPatchList(session, answers, kPatchByUnits);
}

}  // namespace rigbook
