// The dimmer patch by circuits: for each dimmer of a range, the circuits patched into it, its load and
// its status, an empty line before every dimmer and a new page after 25 dimmers.
#include "reports/dimmer_patch.h"
#include "reports/reports.h"

namespace rigbook {

namespace {

// Each dimmer takes its empty line and its row.
constexpr int kLinesPerDimmer = 2;

bool PrintDimmer(PrintOut& job, const Project& project, int dimmer, const DimmerPatch& patch) {
    job.EndLine();
    if (IsVacantLoad(patch.load)) {
        WriteVacantDimmer(job.out(), project, dimmer);
    } else {
        WriteDimmerRow(job.out(), project, dimmer, patch.circuits, patch.load);
    }
    // A key stops the list after this dimmer, once its page has been fed if it is full.
    return !job.EndPagedLine(kLinesPerDimmer);
}

constexpr PatchListLayout kPatchByCircuits = {
    .title = "PATCH LIST BY CIRCUITS",
    .list_words = "DIMMER   NAME  CAPACITY CIRCUITS",
    .load_header_column = 66,
    .print_dimmer = &PrintDimmer,
};

}  // namespace

void RunPatchByCircuits(Session& session) {
    PrintPatchByCircuits(session, AskPatchAnswers(session));
}

void PrintPatchByCircuits(Session& session, const ReportAnswers& answers) {
    PrintPatchList(session, answers, kPatchByCircuits);
}

}  // namespace rigbook
