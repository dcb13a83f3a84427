// The unit schedule: every unit on the plot in unit-number order over a range of units, one unit line
// each, 80 or 130 columns wide, with the heading on every page.
#include <string_view>

#include "model/loads.h"
#include "model/record_lookup.h"
#include "reports/print_out.h"
#include "reports/report_range.h"
#include "reports/reports.h"
#include "reports/unit_line.h"

namespace rigbook {

namespace {

constexpr std::string_view kTitle = "UNIT LIST IN NUMBER ORDER ";
constexpr std::string_view kRangeWord = "UNIT";

}  // namespace

void RunUnitSchedule(Session& session) {
    ReportAnswers answers;
    answers.wide = AskUnitListWidth(session, kTitle);
    // After a key other than GO ON the range starts at 1 and the schedule prints as usual.
    answers.range = AskRange(session.input, kRangeWord, ExistingUnits(session.project));
    PrintUnitSchedule(session, answers);
}

void PrintUnitSchedule(Session& session, const ReportAnswers& answers) {
    const Project& project = session.project;
    const UnitLineLayout& layout = UnitLineLayoutFor(answers.wide);
    const Range units = PrintedRange(answers, ExistingUnits(project));
    PrintOut job(session, answers.wide);
    job.SetHeading(kTitle, layout.column_header);
    for (int u = units.low; u <= units.high; ++u) {
        if (!IsPlaced(project.units[u])) continue;
        if (PrintUnitLine(job, project, u, layout)) break;
    }
    job.Finish();
}

}  // namespace rigbook
