// The all-errors test: looks through the whole plot for broken twofer and threefer links, twofered units on
// other circuits, units without a dimmer, units of one circuit on different dimmers, and overloaded circuits
// and dimmers. It changes nothing; its findings go to the screen and, if asked, to the printer.
#pragma once

#include <vector>

#include "model/project.h"
#include "text/print_stream.h"
#include "ui/session.h"

namespace rigbook {

enum class FindingKind {
    kSelfTwofer,
    kBrokenLink,
    kThreefer,
    kThreeferCircuit,
    kTwoferCircuit,
    kNoDimmer,
    kDimmerDisagreement,
    kCircuitOverload,
    kDimmerOverload,
};

// One finding with its numbers (units, a circuit or a dimmer, a load); unused numbers are 0.
struct ErrorFinding {
    FindingKind kind;
    int first = 0;
    int second = 0;
    int third = 0;
    bool operator==(const ErrorFinding&) const = default;
};

// A circuit load of this many watts or more is an overload.
inline constexpr int kCircuitOverloadWatts = 2250;

// Every finding of the plot, in the order they are shown: units, then circuits, then dimmers. Threefer rings
// are listed only when show_threefers is set.
std::vector<ErrorFinding> FindAllErrors(const Project& project, bool show_threefers);

// Writes one finding line: its text and numbers, each further number in the next zone. Ends the line.
void WriteFinding(PrintStream& out, const ErrorFinding& finding);

// The print-out of the test for answers given beforehand: the job that the screen sends when the findings
// go to the printer as well, printed without asking.
PrintResult PrintAllErrors(Session& session, bool show_threefers);

// The screen of main-menu choice 8: the two questions, the findings, and back to the main menu.
void RunAllErrorsTest(Session& session);

}  // namespace rigbook
