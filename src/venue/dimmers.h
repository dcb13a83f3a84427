// The dimmers screen (main menu choice 3).
#pragma once

#include "ui/session.h"

namespace rigbook {

// Names dimmers 1 to 200 and gives their capacity, opening new dimmers in number order; returns to the main
// menu.
void RunDimmersScreen(Session& session);

}  // namespace rigbook
