// Start-up and the dispatch of the main menu's choices.
#include "program.h"

#include <array>
#include <string>

#include "changes/global_changes.h"
#include "check/error_check.h"
#include "design/design_screen.h"
#include "reports/print_menu.h"
#include "storage/save_screen.h"
#include "ui/main_menu.h"
#include "venue/circuits.h"
#include "venue/dimmers.h"
#include "venue/focus_areas.h"
#include "venue/instruments.h"
#include "venue/positions.h"

namespace rigbook {

// Assigns the soft keys, then shows the main menu over and over and runs the screen for each
// choice until the exit dialogue confirms. The session is the state the screens share, and each
// one returns here when it is done. A notice text passes from one round to the next: it starts as
// the start notice, and the save screen can set it again.
void AssignSoftKeys(Console& console) {
    // Keys count from 1, so entry 0 is only a filler; keys 9 and 10 both give MENU.
    constexpr std::array<std::string_view, Console::kSoftKeys + 1> kSoftKeyWords = {
        "", "GO ON", "SKIP", "BACK", "", "COPY", "", "ZERO", "", "MENU", "MENU",
    };
    for (int key = 1; key <= Console::kSoftKeys; ++key) {
        std::string text(kSoftKeyWords[key]);
        // A key without a word gets no Enter either, so its text stays empty instead of sending an
        // empty answer.
        if (!text.empty()) text += Console::kEnter;
        console.SetSoftKey(key, text);
    }
}

void RunProgram(Session& session, std::string_view start_notice) {
    AssignSoftKeys(session.console());
    session.screen().Clear();
    std::string notice(start_notice);
    for (;;) {
        const MainMenuChoice choice = AskMainMenuChoice(session, notice);
        // Cleared once the menu has had it, so a notice appears on one menu only.
        notice.clear();
        switch (choice) {
            case MainMenuChoice::kPositions: RunPositionsScreen(session); break;
            case MainMenuChoice::kCircuits: RunCircuitsScreen(session); break;
            case MainMenuChoice::kDimmers: RunDimmersScreen(session); break;
            case MainMenuChoice::kInstruments: RunInstrumentsScreen(session); break;
            case MainMenuChoice::kFocusAreas: RunFocusAreasScreen(session); break;
            case MainMenuChoice::kDesign: RunDesignScreen(session); break;
            case MainMenuChoice::kSaveAndRetrieve: notice = RunSaveScreen(session); break;
            case MainMenuChoice::kAllErrorsTest: RunAllErrorsTest(session); break;
            case MainMenuChoice::kPrintOuts: RunPrintMenu(session); break;
            case MainMenuChoice::kGlobalChanges: RunGlobalChanges(session); break;
            case MainMenuChoice::kExit:
                // A false result goes back to the menu.
                if (RunExitDialogue(session)) return;
                break;
        }
    }
}

}  // namespace rigbook
