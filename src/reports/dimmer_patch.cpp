// The dimmer rows of the patch lists.
#include "reports/dimmer_patch.h"

#include <algorithm>

#include "model/record_lookup.h"
#include "reports/report_range.h"
#include "ui/banner.h"

namespace rigbook {

namespace {

// Prints the patch lists, one dimmer at a time, with the rows they share. The list function sets
// the heading, works out the patch and walks the range, while the layout's print_dimmer decides
// which rows each dimmer gets and handles the paging. The row writers only fill the current line.
constexpr std::string_view kLoadAndStatus = "LOAD   STATUS";
constexpr std::string_view kRangeWord = "DIMMER ";

constexpr int kNameColumn = 6;
constexpr int kCapacityColumn = 18;
// Entry i starts at 25 + 5 * i, so the eight entries stand at columns 25 to 60 and the load
// follows at 65.
constexpr int kFirstEntryColumn = 25;
constexpr int kEntryStep = 5;
constexpr int kLoadColumn = 65;
constexpr int kStatusColumn = 72;

// Dimmer number, name and capacity: how every row of a patch list begins.
void WriteDimmerStart(PrintStream& out, const Project& project, int dimmer) {
    const Dimmer& record = DimmerOf(project, dimmer);
    out.Number(dimmer).Column(kNameColumn).Text(record.name).Column(kCapacityColumn).Number(record.capacity);
}

// The column header: the list's words, then "LOAD   STATUS" from its column.
std::string PatchColumnHeader(std::string_view list_words, int load_column) {
    std::string header(list_words);
    // Pads to one column short of load_column: for 65, words of 20 characters grow to 64. Longer
    // words are kept whole and push LOAD to the right.
    header.resize(std::max<size_t>(header.size(), static_cast<size_t>(load_column - 1)), ' ');
    return header + std::string(kLoadAndStatus);
}

}  // namespace

void WriteVacantDimmer(PrintStream& out, const Project& project, int dimmer) {
    WriteDimmerStart(out, project, dimmer);
    out.Column(kFirstEntryColumn).Text(DimmerStatusText(DimmerStatus::kVacant));
}

void WriteDimmerRow(PrintStream& out, const Project& project, int dimmer, std::span<const int16_t> entries,
                    int load) {
    WriteDimmerStart(out, project, dimmer);
    for (int i = 0; i < kPatchEntriesPerRow; ++i) {
        // Entries beyond the eighth are not printed, so a caller with more must split them over
        // several rows.
        const int entry = i < static_cast<int>(entries.size()) ? entries[i] : 0;
        out.Column(kFirstEntryColumn + i * kEntryStep).Number(entry);
    }
    // The status compares the capacity with the load passed in, not with the entries on this row.
    const DimmerStatus status = DimmerStatusOf(DimmerOf(project, dimmer).capacity, load);
    out.Column(kLoadColumn).Number(load).Column(kStatusColumn).Text(DimmerStatusText(status));
}

ReportAnswers AskPatchAnswers(Session& session) {
    ShowBanner(session.screen());
    ReportAnswers answers;
    answers.range = AskRange(session.input, kRangeWord, ExistingDimmers(session.project));
    return answers;
}

void PrintPatchList(Session& session, const ReportAnswers& answers, const PatchListLayout& layout) {
    const Project& project = session.project;
    const Patch patch(project);
    const Range dimmers = PrintedRange(answers, ExistingDimmers(project));
    PrintOut job(session);
    job.SetHeading(layout.title, PatchColumnHeader(layout.list_words, layout.load_header_column));
    for (int d = dimmers.low; d <= dimmers.high; ++d) {
        // Called once per dimmer; print_dimmer takes care of any further rows.
        job.StartDataLine();
        if (!layout.print_dimmer(job, project, d, patch.dimmer(d))) break;
    }
    job.Finish();
}

}  // namespace rigbook
