// The two check lists of units still to be circuited or patched: every unit on the plot without a
// circuit, or without a dimmer, one line each in unit-number order.
#include <string_view>

#include "model/loads.h"
#include "model/record_lookup.h"
#include "reports/print_out.h"
#include "reports/reports.h"

namespace rigbook {

namespace {

// What sets the two lists apart: their title, the field a unit lacks, and the text before its number.
struct UnassignedList {
    std::string_view title;
    int16_t Unit::*field;
    std::string_view line_text;
};

constexpr UnassignedList kNoCircuit = {"UNITS WITH UNASSIGNED CIRCUITS", &Unit::circuit,
                                       "UNASSIGNED CIRCUIT ON UNIT -"};
// Its line text ends in a blank: with the blank of the number form, two stand before the digits.
constexpr UnassignedList kNoDimmer = {"UNITS WITH UNASSIGNED DIMMERS", &Unit::dimmer,
                                      "UNASSIGNED DIMMER ON UNIT - "};

// The heading comes first, even when no unit lacks the field; the list runs on over page ends.
void PrintUnassignedUnits(Session& session, const UnassignedList& list) {
    const Project& project = session.project;
    PrintOut job(session);
    job.SetHeading(list.title, "");
    job.PrintHeading();
    const int units = ExistingUnits(project);
    for (int u = 1; u <= units; ++u) {
        const Unit& unit = project.units[u];
        if (!IsPlaced(unit) || unit.*list.field > 0) continue;
        job.out().Text(list.line_text).Number(u);
        if (job.EndUnpagedLine()) break;
    }
    job.Finish();
}

}  // namespace

void PrintUnassignedCircuits(Session& session, const ReportAnswers&) {
    PrintUnassignedUnits(session, kNoCircuit);
}

void PrintUnassignedDimmers(Session& session, const ReportAnswers&) {
    PrintUnassignedUnits(session, kNoDimmer);
}

}  // namespace rigbook
