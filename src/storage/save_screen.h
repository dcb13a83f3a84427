// The data save and retrieve screen of main-menu choice 7: lists the project files of a directory, then saves
// the project in memory to a .DAT file or reads one back in its place.
#pragma once

#include <string>

#include "ui/session.h"

namespace rigbook {

// Runs the screen until a save or a read is done or the user goes back to the main menu. Any disk failure
// shows "DISK ERROR TRY AGAIN" with its reason and starts the screen again. Gives the notice for the main
// menu's row 21: after a save, "SAVED TO " and the file written; else nothing.
std::string RunSaveScreen(Session& session);

}  // namespace rigbook
