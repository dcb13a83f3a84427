// The cable requirements: how many cables of each length the plot needs, then every long run, position by
// position, with the circuit it runs to. Both lists go out as one job, each ending with its form feed.
#include <string>
#include <string_view>

#include "model/cable_counts.h"
#include "model/loads.h"
#include "model/record_lookup.h"
#include "model/stage.h"
#include "reports/print_out.h"
#include "reports/reports.h"
#include "text/number_text.h"

namespace rigbook {

namespace {

constexpr std::string_view kCableUseTitle = "CABLE USE";
constexpr std::string_view kCableUseHeader = "NEED CABLE LENGTH";
constexpr std::string_view kFeet = "FEET";
constexpr int kLengthColumn = 5;
constexpr int kFeetColumn = 10;

constexpr std::string_view kLongRunsTitle = "LONG CABLE RUNS";
constexpr std::string_view kCheckingPosition = "CHECKING CABLE RUNS FROM POSITION # ";
constexpr int kCheckingRow = 21;
// Long runs are looked for on positions 1 to 40 only.
constexpr int kLastCheckedPosition = 40;

constexpr std::string_view kUnit = "UNIT ";
constexpr std::string_view kOn = "ON";
constexpr std::string_view kTo = "TO";
constexpr std::string_view kCircuit = "CIRCUIT ";
constexpr std::string_view kRun = "RUN";
constexpr int kUnitColumn = 7;
constexpr int kUnitOnColumn = 12;
constexpr int kUnitPositionColumn = 15;
constexpr int kToColumn = 34;
constexpr int kCircuitWordColumn = 38;
constexpr int kCircuitColumn = 46;
constexpr int kCircuitOnColumn = 52;
constexpr int kCircuitPositionColumn = 55;
constexpr int kRunWordColumn = 71;
constexpr int kRunColumn = 75;

// The first list: one line for each cable length the plot needs. A key pressed before a line lets that
// line print and ends the list.
void PrintCableUse(PrintOut& job, const Project& project) {
    job.SetHeading(kCableUseTitle, kCableUseHeader);
    job.PrintHeading();
    const CableCounts cables = CountCables(project);
    for (int k = 1; k <= kCableClasses; ++k) {
        if (cables[k] == 0) continue;
        const bool stop = job.KeyPressed();
        job.out()
            .Number(cables[k])
            .Column(kLengthColumn)
            .Number(k * kCableStep)
            .Column(kFeetColumn)
            .Text(kFeet);
        job.EndLine();
        if (stop) break;
    }
    job.out().FormFeed();
}

// The second list: every long run on a position 1 to 40 in use, with the position of the circuit it runs
// to ("NOT USED" for a unit without circuit or a circuit not placed). It always prints in full.
void PrintLongRuns(PrintOut& job, Session& session) {
    const Project& project = session.project;
    job.SetHeading(kLongRunsTitle, "", &TitleLineHeading);
    job.PrintHeading();
    const int units = ExistingUnits(project);
    for (int p = 1; p <= kLastCheckedPosition; ++p) {
        if (!PositionInUse(project, p)) continue;
        const Position& position = project.positions[p];
        session.screen().PrintAt(kCheckingRow, 1, std::string(kCheckingPosition) + NumberText(p));
        for (int u = 1; u <= units; ++u) {
            const Unit& unit = project.units[u];
            if (unit.position != p || !IsLongRun(unit.cable_run)) continue;
            const Position& circuit_position = PositionOf(project, CircuitOf(project, unit.circuit).position);
            job.out()
                .Text(kUnit)
                .Column(kUnitColumn)
                .Number(u)
                .Column(kUnitOnColumn)
                .Text(kOn)
                .Column(kUnitPositionColumn)
                .Text(position.name)
                .Column(kToColumn)
                .Text(kTo)
                .Column(kCircuitWordColumn)
                .Text(kCircuit)
                .Column(kCircuitColumn)
                .Number(unit.circuit)
                .Column(kCircuitOnColumn)
                .Text(kOn)
                .Column(kCircuitPositionColumn)
                .Text(circuit_position.name)
                .Column(kRunWordColumn)
                .Text(kRun)
                .Column(kRunColumn)
                .Number(unit.cable_run);
            job.EndLine();
            job.EndLine();
        }
    }
}

}  // namespace

void PrintCableRequirements(Session& session, const ReportAnswers&) {
    PrintOut job(session);
    PrintCableUse(job, session.project);
    PrintLongRuns(job, session);
    job.Finish();
}

}  // namespace rigbook
