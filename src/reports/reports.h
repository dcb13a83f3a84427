// The print-outs: one table that the print-out menu, the shell's `rigbook print` and its help all read.
// Each print-out has one entry that prints it for a set of answers; the menu's entry asks its questions on
// the screen first, so that a print-out made without the screens prints the very same job.
#pragma once

#include <array>
#include <optional>
#include <string_view>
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
    bool show_threefers = false;  // the all-errors test lists the threefer rings
};

// Prints a print-out for its answers, without asking anything.
using PrintEntry = void (*)(Session& session, const ReportAnswers& answers);
// Runs a print-out as its menu choice does: its questions on the screen, then its print.
using ReportFunction = void (*)(Session& session);

void PrintPositionListing(Session& session, const ReportAnswers& answers);
void RunCircuitListing(Session& session);
void PrintCircuitListing(Session& session, const ReportAnswers& answers);
void PrintInstrumentInventory(Session& session, const ReportAnswers& answers);
void PrintFocusAreaListing(Session& session, const ReportAnswers& answers);
void PrintCommentListing(Session& session, const ReportAnswers& answers);
void RunUnitSchedule(Session& session);
void PrintUnitSchedule(Session& session, const ReportAnswers& answers);
// The menu's hanging lists are a walk over the positions that asks and prints position by position.
void RunHangingLists(Session& session);
void PrintHangingLists(Session& session, const ReportAnswers& answers);
void RunPatchByCircuits(Session& session);
void PrintPatchByCircuits(Session& session, const ReportAnswers& answers);
void RunPatchByUnits(Session& session);
void PrintPatchByUnits(Session& session, const ReportAnswers& answers);
void PrintColorCuts(Session& session, const ReportAnswers& answers);
void PrintCableRequirements(Session& session, const ReportAnswers& answers);
void PrintUnassignedCircuits(Session& session, const ReportAnswers& answers);
void PrintUnassignedDimmers(Session& session, const ReportAnswers& answers);
void RunUnitsByDimmer(Session& session);
void PrintUnitsByDimmer(Session& session, const ReportAnswers& answers);
// The print job of the all-errors test, which the main menu offers (the error check makes it).
void PrintAllErrors(Session& session, const ReportAnswers& answers);

// The menu's entry of a print-out that asks nothing: its print with no answers.
template <PrintEntry print>
void RunWithNoQuestions(Session& session) {
    print(session, ReportAnswers{});
}

// What the range of a print-out counts, if it asks for one.
enum class RangeCounts { kNone, kUnits, kCircuits, kDimmers };

// The questions a print-out asks besides its range.
struct ReportQuestions {
    bool wide = false;       // 80 or 130 columns
    bool hanging = false;    // the end each position starts from, and which positions
    bool threefers = false;  // whether the threefer rings are listed
};

struct Report {
    // Its line on the print-out menu; empty for a print-out the menu does not offer.
    std::string_view menu_text = {};
    // Its name on the shell's command line, and an older spelling that is taken as well.
    std::string_view word = {};
    std::string_view alias = {};
    RangeCounts range = RangeCounts::kNone;
    ReportQuestions asks = {};
    ReportFunction run = nullptr;  // the menu's entry
    PrintEntry print = nullptr;
    // Where the screens make a print-out that is not on the print-out menu.
    std::string_view made_at = {};
};

// The print-outs in the order of the print-out menu (whose choice 14 is the menu's own title question),
// then the one the main menu makes.
inline constexpr std::array kReports = {
    Report{.menu_text = "<1> ALL POSITION DATA LISTING",
           .word = "positions",
           .run = &RunWithNoQuestions<&PrintPositionListing>,
           .print = &PrintPositionListing},
    Report{.menu_text = "<2> CIRCUIT DATA LISTING - INCLUDES CIRCUIT LOADS",
           .word = "circuits",
           .range = RangeCounts::kCircuits,
           .run = &RunCircuitListing,
           .print = &PrintCircuitListing},
    Report{.menu_text = "<3> INSTRUMENT INVENTORY DETAIL LIST - INCLUDES RENTAL NEEDS",
           .word = "inventory",
           .run = &RunWithNoQuestions<&PrintInstrumentInventory>,
           .print = &PrintInstrumentInventory},
    Report{.menu_text = "<4> ALL FOCUS AREA DATA LISTING",
           .word = "focus-areas",
           .run = &RunWithNoQuestions<&PrintFocusAreaListing>,
           .print = &PrintFocusAreaListing},
    Report{.menu_text = "<5> COMMENT AND CODES LISTING - KEEP TRACK OF COMMENTS",
           .word = "comments",
           .run = &RunWithNoQuestions<&PrintCommentListing>,
           .print = &PrintCommentListing},
    Report{.menu_text = "<6> UNITS LISTED IN NUMBER ORDER - FOR USE BY THE DESIGNER",
           .word = "schedule",
           .range = RangeCounts::kUnits,
           .asks = {.wide = true},
           .run = &RunUnitSchedule,
           .print = &PrintUnitSchedule},
    Report{.menu_text = "<7> HANGING LISTS SORTED BY POSITION - FOR USE BY THE ELECTRICIAN",
           .word = "hanging",
           .asks = {.hanging = true},
           .run = &RunHangingLists,
           .print = &PrintHangingLists},
    Report{.menu_text = "<8> DIMMER PATCH BY CIRCUITS - THE TRADITIONAL PATCH LIST",
           .word = "patch-by-circuits",
           .range = RangeCounts::kDimmers,
           .run = &RunPatchByCircuits,
           .print = &PrintPatchByCircuits},
    Report{.menu_text = "<9> DIMMER PATCH BY INSTRUMENT NUMBERS - A NONTRADITIONAL PATCH",
           .word = "patch-by-units",
           .range = RangeCounts::kDimmers,
           .run = &RunPatchByUnits,
           .print = &PrintPatchByUnits},
    Report{.menu_text = "<10> COLOR CUT REQUIREMENTS - COLOR NEEDS SORTED BY FRAME SIZE",
           .word = "color-cuts",
           .alias = "colour-cuts",
           .run = &RunWithNoQuestions<&PrintColorCuts>,
           .print = &PrintColorCuts},
    Report{.menu_text = "<11> CABLE REQUIREMENTS AND LONG RUN DETAIL - TRACK BUNDLES OR MULTI'S",
           .word = "cables",
           .run = &RunWithNoQuestions<&PrintCableRequirements>,
           .print = &PrintCableRequirements},
    Report{.menu_text = "<12> UNITS WITH UNASSIGNED CIRCUITS LISTING",
           .word = "no-circuit",
           .run = &RunWithNoQuestions<&PrintUnassignedCircuits>,
           .print = &PrintUnassignedCircuits},
    Report{.menu_text = "<13> UNITS WITH UNASSIGNED DIMMERS LISTING",
           .word = "no-dimmer",
           .run = &RunWithNoQuestions<&PrintUnassignedDimmers>,
           .print = &PrintUnassignedDimmers},
    Report{.menu_text = "<15> UNITS LISTED IN ORDER BY DIMMERS - DIMMER LOAD DETAIL",
           .word = "dimmer-order",
           .range = RangeCounts::kDimmers,
           .asks = {.wide = true},
           .run = &RunUnitsByDimmer,
           .print = &PrintUnitsByDimmer},
    Report{.word = "errors",
           .asks = {.threefers = true},
           .print = &PrintAllErrors,
           .made_at = "the all-errors test of the main menu"},
};

}  // namespace rigbook
