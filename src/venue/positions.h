// The lighting positions screen (main menu choice 1).
#pragma once

#include "ui/session.h"

namespace rigbook {

// Enters and reviews positions 1 to 50 one by one; returns to the main menu.
void RunPositionsScreen(Session& session);

}  // namespace rigbook
