// The circuit listing: every placed circuit of a range, where it sits and the load the plot puts on it.
#include <string_view>

#include "model/circuit_lookup.h"
#include "model/patch.h"
#include "model/record_lookup.h"
#include "model/stage.h"
#include "reports/print_out.h"
#include "reports/report_range.h"
#include "reports/reports.h"

namespace rigbook {

namespace {

// Prints one line for each circuit in a range that has a position, joining the circuit's own
// record with its load from the patch. The range comes either from the operator's answer or from
// answers the caller passes in, and both ways end in the same print function. The session supplies
// the project, the screen and the input.
constexpr std::string_view kTitle = "CIRCUIT LOCATIONS";
constexpr std::string_view kColumnHeader = "CIRCUIT  DISTANCE       OFFSET    POSITION               LOAD";
constexpr std::string_view kRangeWord = "CIRCUIT ";
constexpr std::string_view kWatts = "WATTS ";
constexpr int kTitleRow = 22;

// Columns count from 1 and must match the words of kColumnHeader: OFFSET starts at column 25 there
// and its number is placed at 28.
constexpr int kDistanceColumn = 8;
constexpr int kLabelColumn = 15;
constexpr int kOffsetColumn = 28;
constexpr int kPositionColumn = 34;
constexpr int kPositionNameColumn = 38;
constexpr int kLoadColumn = 56;
constexpr int kWattsColumn = 62;

}  // namespace

void RunCircuitListing(Session& session) {
    ReportAnswers answers;
    answers.range = AskRange(session.input, kRangeWord, ExistingCircuits(session.project));
    PrintCircuitListing(session, answers);
}

void PrintCircuitListing(Session& session, const ReportAnswers& answers) {
    const Project& project = session.project;
    // Only circuits that exist are listed, whatever range was asked for.
    const Range range = PrintedRange(answers, ExistingCircuits(project));
    session.screen().PrintAt(kTitleRow, 1, kTitle);
    PrintOut job(session);
    job.SetHeading(kTitle, kColumnHeader);
    // Worked out once from the whole project, so each circuit's load is a lookup in the loop.
    const Patch patch(project);
    for (int c = range.low; c <= range.high; ++c) {
        const LoadedCircuit circuit = LoadCircuit(project, c);
        // Position 0 means the circuit is not placed. The test comes before StartDataLine, so a
        // skipped circuit starts no line.
        if (circuit.position == 0) continue;
        job.StartDataLine();
        job.out()
            .Number(c)
            .Column(kDistanceColumn)
            .Number(circuit.place.distance)
            .Column(kLabelColumn)
            .Text(circuit.place.label)
            .Column(kOffsetColumn)
            .Number(circuit.offset)
            .Column(kPositionColumn)
            .Number(circuit.position)
            .Column(kPositionNameColumn)
            .Text(LoadPosition(project, circuit.position).name)
            .Column(kLoadColumn)
            .Number(patch.circuit(c).load)
            .Column(kWattsColumn)
            .Text(kWatts);
        // A true result ends the list early; Finish still runs after the loop.
        if (job.EndPagedLine()) break;
    }
    job.Finish();
}

}  // namespace rigbook
