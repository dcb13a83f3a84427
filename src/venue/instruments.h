// The instrument inventory screen (main menu choice 4).
#pragma once

#include "ui/session.h"

namespace rigbook {

// Enters and reviews instrument types 1 to 50 one by one; returns to the main menu.
void RunInstrumentsScreen(Session& session);

}  // namespace rigbook
