// The main menu, the hub every function returns to, and the exit dialogue.
#pragma once

#include <string_view>

#include "ui/session.h"

namespace rigbook {

enum class MainMenuChoice {
    kPositions = 1,
    kCircuits,
    kDimmers,
    kInstruments,
    kFocusAreas,
    kDesign,
    kSaveAndRetrieve,
    kAllErrorsTest,
    kPrintOuts,
    kGlobalChanges,
    kExit,
};

// Draws the main menu afresh, with a notice on row 21 when one is given, and asks until a choice 1 to 11 is
// typed.
MainMenuChoice AskMainMenuChoice(Session& session, std::string_view notice = {});

// Asks whether the user really wants to quit; true when the program is to end.
bool RunExitDialogue(Session& session);

}  // namespace rigbook
