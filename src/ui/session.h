// What a screen works with: the project in memory, the input routines on the console, the printer, and the
// place of the project files.
#pragma once

#include "model/project.h"
#include "platform/printer.h"
#include "ui/input.h"

namespace rigbook {

class ProjectFiles;

struct Session {
    Project& project;
    Input& input;
    Printer& printer;
    // Where the save screen keeps the project files and what it last read or saved; without one it works
    // in the current directory and keeps no record.
    ProjectFiles* files = nullptr;

    Screen& screen() { return input.screen(); }
    Console& console() { return input.console(); }
};

}  // namespace rigbook
