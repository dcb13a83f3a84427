// The circuits screen (main menu choice 2).
#pragma once

#include "ui/session.h"

namespace rigbook {

// Places circuits 1 to 600 on the positions, opening new circuits in number order; returns to the main menu.
void RunCircuitsScreen(Session& session);

}  // namespace rigbook
