// The print-out menu: the fifteen print-outs and the change of the project title that heads them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "reports/reports.h"
#include "ui/session.h"

namespace rigbook {

// One line of the menu and the print-out behind it. A print-out not built yet has no entry and leads
// straight back to the menu; the title choice has none either, the menu asks it itself.
struct PrintMenuChoice {
    std::string_view text;
    ReportFunction run;
};

inline constexpr int kTitleChoice = 14;

// The menu's choices 1 to 15 in order.
using PrintMenuTable = std::array<PrintMenuChoice, 15>;
inline constexpr PrintMenuTable kPrintMenuChoices = {{
    {"<1> ALL POSITION DATA LISTING", &RunPositionListing},
    {"<2> CIRCUIT DATA LISTING - INCLUDES CIRCUIT LOADS", &RunCircuitListing},
    {"<3> INSTRUMENT INVENTORY DETAIL LIST - INCLUDES RENTAL NEEDS", &RunInstrumentInventory},
    {"<4> ALL FOCUS AREA DATA LISTING", &RunFocusAreaListing},
    {"<5> COMMENT AND CODES LISTING - KEEP TRACK OF COMMENTS", &RunCommentListing},
    {"<6> UNITS LISTED IN NUMBER ORDER - FOR USE BY THE DESIGNER", &RunUnitSchedule},
    {"<7> HANGING LISTS SORTED BY POSITION - FOR USE BY THE ELECTRICIAN", RunHangingLists},
    {"<8> DIMMER PATCH BY CIRCUITS - THE TRADITIONAL PATCH LIST", &RunPatchByCircuits},
    {"<9> DIMMER PATCH BY INSTRUMENT NUMBERS - A NONTRADITIONAL PATCH", &RunPatchByUnits},
    {"<10> COLOR CUT REQUIREMENTS - COLOR NEEDS SORTED BY FRAME SIZE", &RunColorCuts},
    {"<11> CABLE REQUIREMENTS AND LONG RUN DETAIL - TRACK BUNDLES OR MULTI'S", &RunCableRequirements},
    {"<12> UNITS WITH UNASSIGNED CIRCUITS LISTING", &RunUnassignedCircuits},
    {"<13> UNITS WITH UNASSIGNED DIMMERS LISTING", &RunUnassignedDimmers},
    {"<14> CHANGE PROJECT TITLE - IDENTIFY THE PRINT - OUTS", nullptr},
    {"<15> UNITS LISTED IN ORDER BY DIMMERS - DIMMER LOAD DETAIL", &RunUnitsByDimmer},
}};

// Runs the print-out menu until a navigation key returns to the main menu.
void RunPrintMenu(Session& session);
// The same with another table (tests put print-outs of their own in it).
void RunPrintMenuWith(Session& session, const PrintMenuTable& menu);

}  // namespace rigbook
