// The focus areas screen (main menu choice 5).
#pragma once

#include "ui/session.h"

namespace rigbook {

// Enters and reviews focus areas 1 to 50 one by one; returns to the main menu.
void RunFocusAreasScreen(Session& session);

}  // namespace rigbook
