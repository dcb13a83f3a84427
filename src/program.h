// The program from start-up to the exit dialogue: the soft keys, the main menu and its functions.
#pragma once

#include <string_view>

#include "ui/session.h"

namespace rigbook {

// Assigns the soft keys: each navigation word followed by Enter, so one key press answers a prompt.
void AssignSoftKeys(Console& console);

// Runs the main menu until the user quits through the exit dialogue. A start notice (where unsaved work was
// rescued) is shown on the first main menu only.
void RunProgram(Session& session, std::string_view start_notice = {});

}  // namespace rigbook
