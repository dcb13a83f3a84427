// The unit list in dimmer order: for each dimmer of a range, the units on the plot patched to it in
// unit-number order, one unit line each, so that a dimmer's load can be followed unit by unit.
#include <string_view>

#include "model/loads.h"
#include "model/patch.h"
#include "model/record_lookup.h"
#include "reports/print_out.h"
#include "reports/report_range.h"
#include "reports/reports.h"
#include "reports/unit_line.h"

namespace rigbook {

namespace {

constexpr std::string_view kTitle = "UNIT LIST IN DIMMER ORDER ";
constexpr std::string_view kRangeWord = "DIMMER";
constexpr std::string_view kNoUnits = "NO UNITS HAVE BEEN ENTERED";

}  // namespace

void RunUnitsByDimmer(Session& session) {
    ReportAnswers answers;
    answers.wide = AskUnitListWidth(session, kTitle);
    // With no unit entered there is nothing to choose dimmers for.
    if (ExistingUnits(session.project) > 0) {
        answers.range = AskRange(session.input, kRangeWord, ExistingDimmers(session.project));
    }
    PrintUnitsByDimmer(session, answers);
}

void PrintUnitsByDimmer(Session& session, const ReportAnswers& answers) {
    const Project& project = session.project;
    const UnitLineLayout& layout = UnitLineLayoutFor(answers.wide);
    const int units = ExistingUnits(project);
    PrintOut job(session, answers.wide);
    if (units == 0) {
        job.out().Text(kNoUnits).LineEnd();
        job.Finish();
        return;
    }
    const Range dimmers = PrintedRange(answers, ExistingDimmers(project));
    job.SetHeading(kTitle, layout.column_header);
    // The range starts at 1 at the lowest: units without a dimmer are never listed.
    const Patch patch(project);
    for (int d = dimmers.low; d <= dimmers.high; ++d) {
        for (int u : patch.dimmer(d).units) {
            if (!IsPlaced(project.units[u])) continue;
            // A key skips the rest of this dimmer only.
            if (PrintUnitLine(job, project, u, layout)) break;
        }
        // A key waiting after a dimmer ends the list.
        if (job.KeyPressed()) break;
    }
    job.Finish();
}

}  // namespace rigbook
