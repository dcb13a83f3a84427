// The print-outs of the print-out menu. Each has the entry its menu choice runs (asking its questions on
// the screen) and, where it asks something, the same print-out for answers given beforehand, so that a
// print-out made without the screens prints the very same job.
#pragma once

#include <optional>
#include <vector>

#include "model/hanging_order.h"
#include "ui/ask_range.h"
#include "ui/session.h"

namespace rigbook {

// The answers a print-out's questions give.
struct ReportAnswers {
    bool wide = false;  // the 130-column layout
    // The range of units, circuits or dimmers; none: the whole range, as GO ON at both questions.
    std::optional<Range> range;
    HangingDirection direction = HangingDirection::kFromStageRight;
    // The positions to print hanging lists for; empty: every position 1 to 40 in use, as the walk offers.
    std::vector<int> positions;
};

// A print-out as a menu choice runs it.
using ReportFunction = void (*)(Session& session);

// Choice 1 to 5: the venue listings and the inventory.
void RunPositionListing(Session& session);
void RunCircuitListing(Session& session);
void PrintCircuitListing(Session& session, const ReportAnswers& answers);
void RunInstrumentInventory(Session& session);
void RunFocusAreaListing(Session& session);
void RunCommentListing(Session& session);
// Choice 6: the unit schedule by number.
void RunUnitSchedule(Session& session);
void PrintUnitSchedule(Session& session, const ReportAnswers& answers);
// Choice 7: the hanging lists.
void RunHangingLists(Session& session);
void PrintHangingLists(Session& session, const ReportAnswers& answers);
// Choices 8 and 9: the dimmer patch by circuits and by unit numbers.
void RunPatchByCircuits(Session& session);
void PrintPatchByCircuits(Session& session, const ReportAnswers& answers);
void RunPatchByUnits(Session& session);
void PrintPatchByUnits(Session& session, const ReportAnswers& answers);
// Choice 10: the colour cuts.
void RunColorCuts(Session& session);
// Choice 11: the cable requirements and long runs.
void RunCableRequirements(Session& session);
// Choices 12 and 13: the units without a circuit, without a dimmer.
void RunUnassignedCircuits(Session& session);
void RunUnassignedDimmers(Session& session);
// Choice 15: the unit list in dimmer order.
void RunUnitsByDimmer(Session& session);
void PrintUnitsByDimmer(Session& session, const ReportAnswers& answers);

}  // namespace rigbook
