// The global changes menu: bulk edits of every unit on the plot, each carried out at once without a
// confirmation, after which the menu is drawn again.
#pragma once

#include "ui/session.h"

namespace rigbook {

// Main menu choice 10: runs the global changes menu until a navigation key returns to the main menu.
void RunGlobalChanges(Session& session);

}  // namespace rigbook
