// What a screen works with: the project in memory, the input routines on the console, and the printer.
#pragma once

#include "model/project.h"
#include "platform/printer.h"
#include "ui/input.h"

namespace rigbook {

struct Session {
    Project& project;
    Input& input;
    Printer& printer;

    Screen& screen() { return input.screen(); }
    Console& console() { return input.console(); }
};

}  // namespace rigbook
