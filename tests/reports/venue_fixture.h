// The small venue the venue listings, the inventory, the cable requirements and the colour cuts are printed
// from, and the expected print-outs written for it in tests/data. Long names and wide numbers sit where
// they push the columns after them on, or onto a new line.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "model/project.h"
#include "reports/print_menu.h"
#include "support/disk_fixtures.h"
#include "support/scripted_session.h"

namespace rigbook::testing {

inline Project VenueFixture() {
    Project project = NewProject(std::string(kTestDate));
    project.title = "PROJECT TITLE = HAMLET";
    // Across the stage (1, 2, 3), upright (25), up and down stage (40, 41).
    project.positions[1] = {"1ST ELECTRIC", 40, 185, -20, -35};
    project.positions[2] = {"BALCONY RAIL LEFT", 24, 200, 0, 125};  // 12.5 pushes its up/down word
    project.positions[3] = {"SPARE", 0, 100, 5, 5};                 // not in use
    project.positions[25] = {"BOOM SL", 12, 0, 18, 0};
    project.positions[40] = {"TRACK", 30, 2004, -1000, 0};  // 200.4 and 1000 push what follows them
    project.positions[41] = {"LADDER SR", 10, 80, -30, -50};

    project.circuit_count = 6;
    project.circuits[1] = {1, -55, 3};
    project.circuits[2] = {0, 0, 0};  // not placed
    project.circuits[3] = {2, 0, 12};
    project.circuits[4] = {25, 84, 0};
    project.circuits[5] = {41, 35, 99};
    project.circuits[6] = {1, 120, 0};

    project.instrument_types[1] = {"6X9 ERS", 1000, 12, 1};
    project.instrument_types[2] = {"FRESNEL 10K SPOTS", 10000, 0, 5};
    project.instrument_types[3] = {"STRIP MR16", 300, 8, 13};
    project.instrument_types[4] = {"PAR 64", 1000, 250, 0};
    project.instrument_types[5] = {"BROKEN", 0, 4, 2};  // not defined
    project.instrument_types[6] = {"ODD FRAME", 500, 2, 150};
    project.instrument_types[7] = {"8D BEAM", 750, 60, 6};

    project.focus_areas[1] = {"DSC", 6, 0, 10};
    project.focus_areas[2] = {"EMPTY AREA", 0, 0, 0};  // not in use
    project.focus_areas[3] = {"SR WING", 0, -5, 0};
    project.focus_areas[50] = {"FAR CORNER", 12, 1000, -1000};

    project.comments[1] = "GOBO: BREAKUP";
    project.comments[2] = "X";  // one character: no comment
    project.comments[50] = "TOP HAT AND BARN DRS";

    // Position, type, location, hanging method, circuit, cable run, dimmer, twofer, focus area, color.
    project.unit_count = 111;
    project.units[1] = {1, 1, -55, 0, 1, 29, 0, 0, 0, 60};
    project.units[2] = {1, 1, 120, 0, 6, 30, 0, 0, 0, 2};
    project.units[3] = {2, 2, 0, 0, 3, 45, 0, 0, 0, 60};
    project.units[4] = {2, 2, 0, 0, 3, 5, 0, 0, 0, 0};
    project.units[5] = {2, 2, 0, 0, 3, 8, 0, 0, 0, 27};
    project.units[6] = {0, 2, 0, 0, 3, 35, 0, 0, 0, 27};  // not placed
    project.units[7] = {41, 3, 35, 0, 5, 40, 0, 0, 0, 27};
    project.units[8] = {25, 3, 84, 0, 0, 1002, 0, 0, 0, 9};
    project.units[9] = {25, 0, 84, 0, 4, 3, 0, 0, 0, 4};
    project.units[10] = {1, 6, 0, 0, 4, 12, 0, 0, 0, 81};
    project.units[11] = {1, 1, -55, 0, 1, 13, 0, 0, 0, 60};
    // A hundred 8d cuts of color 27, too wide for their column: unplaced units without circuit or cable.
    for (int u = 12; u <= 111; ++u) project.units[u] = {0, 7, 0, 0, 0, 0, 0, 0, 0, 27};
    return project;
}

// The jobs that print-out menu choices print from the venue fixture: the steps are typed at the menu,
// and MENU leaves it after them.
inline std::vector<std::string> JobsFromMenu(std::initializer_list<ScriptStep> steps) {
    ScriptedSession session;
    session.project() = VenueFixture();
    session.Script(steps).Script({kMenu});
    EXPECT_TRUE(session.Run(&RunPrintMenu));
    return session.printer().jobs();
}

// The lines of a job, each with its CR LF.
inline std::vector<std::string> JobLines(const std::string& job) {
    std::vector<std::string> lines;
    for (size_t start = 0, end; (end = job.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(job.substr(start, end + 2 - start));
    }
    return lines;
}

// Lines first to first + count - 1 (from 0) of a job, with their CR LF.
inline std::string JobPart(const std::string& job, size_t first, size_t count) {
    const std::vector<std::string> lines = JobLines(job);
    std::string part;
    for (size_t i = first; i < first + count && i < lines.size(); ++i) part += lines[i];
    return part;
}

}  // namespace rigbook::testing
