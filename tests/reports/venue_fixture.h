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

#include "fixtures/project_builder.h"
#include "model/project.h"
#include "reports/print_menu.h"
#include "support/disk_fixtures.h"
#include "support/scripted_session.h"

namespace rigbook::testing {

inline Project VenueFixture() {
    ProjectBuilder project(std::string{kTestDate});
    project
        .Title("PROJECT TITLE = HAMLET")
        // Across the stage (1, 2, 3), upright (25), up and down stage (40, 41).
        .Position(
            1, {.name = "1ST ELECTRIC", .length = 40, .height = 185, .to_centerline = -20, .to_plaster = -35})
        // 12.5 pushes its up/down word
        .Position(
            2,
            {.name = "BALCONY RAIL LEFT", .length = 24, .height = 200, .to_centerline = 0, .to_plaster = 125})
        .Position(
            3,
            {.name = "SPARE", .length = 0, .height = 100, .to_centerline = 5, .to_plaster = 5})  // not in use
        .Position(25, {.name = "BOOM SL", .length = 12, .height = 0, .to_centerline = 18, .to_plaster = 0})
        // 200.4 and 1000 push what follows them
        .Position(40,
                  {.name = "TRACK", .length = 30, .height = 2004, .to_centerline = -1000, .to_plaster = 0})
        .Position(41,
                  {.name = "LADDER SR", .length = 10, .height = 80, .to_centerline = -30, .to_plaster = -50})

        .Circuit(1, {.position = 1, .location = -55, .offset = 3})
        .Circuit(2, {})  // not placed
        .Circuit(3, {.position = 2, .location = 0, .offset = 12})
        .Circuit(4, {.position = 25, .location = 84, .offset = 0})
        .Circuit(5, {.position = 41, .location = 35, .offset = 99})
        .Circuit(6, {.position = 1, .location = 120, .offset = 0})

        .InstrumentType(1, {.name = "6X9 ERS", .wattage = 1000, .stock = 12, .frame_size = 1})
        .InstrumentType(2, {.name = "FRESNEL 10K SPOTS", .wattage = 10000, .stock = 0, .frame_size = 5})
        .InstrumentType(3, {.name = "STRIP MR16", .wattage = 300, .stock = 8, .frame_size = 13})
        .InstrumentType(4, {.name = "PAR 64", .wattage = 1000, .stock = 250, .frame_size = 0})
        .InstrumentType(5, {.name = "BROKEN", .wattage = 0, .stock = 4, .frame_size = 2})  // not defined
        .InstrumentType(6, {.name = "ODD FRAME", .wattage = 500, .stock = 2, .frame_size = 150})
        .InstrumentType(7, {.name = "8D BEAM", .wattage = 750, .stock = 60, .frame_size = 6})

        .FocusArea(1, {.name = "DSC", .height = 6, .off_center = 0, .up_down = 10})
        .FocusArea(2, {.name = "EMPTY AREA"})  // not in use
        .FocusArea(3, {.name = "SR WING", .height = 0, .off_center = -5, .up_down = 0})
        .FocusArea(50, {.name = "FAR CORNER", .height = 12, .off_center = 1000, .up_down = -1000})

        .Comment(1, "GOBO: BREAKUP")
        .Comment(2, "X")  // one character: no comment
        .Comment(50, "TOP HAT AND BARN DRS")

        .Unit(1, {.position = 1,
                  .instrument_type = 1,
                  .location = -55,
                  .circuit = 1,
                  .cable_run = 29,
                  .color = 60})
        .Unit(
            2,
            {.position = 1, .instrument_type = 1, .location = 120, .circuit = 6, .cable_run = 30, .color = 2})
        .Unit(3, {.position = 2, .instrument_type = 2, .circuit = 3, .cable_run = 45, .color = 60})
        .Unit(4, {.position = 2, .instrument_type = 2, .circuit = 3, .cable_run = 5})
        .Unit(5, {.position = 2, .instrument_type = 2, .circuit = 3, .cable_run = 8, .color = 27})
        .Unit(
            6,
            {.position = 0, .instrument_type = 2, .circuit = 3, .cable_run = 35, .color = 27})  // not placed
        .Unit(7, {.position = 41,
                  .instrument_type = 3,
                  .location = 35,
                  .circuit = 5,
                  .cable_run = 40,
                  .color = 27})
        .Unit(8, {.position = 25,
                  .instrument_type = 3,
                  .location = 84,
                  .circuit = 0,
                  .cable_run = 1002,
                  .color = 9})
        .Unit(
            9,
            {.position = 25, .instrument_type = 0, .location = 84, .circuit = 4, .cable_run = 3, .color = 4})
        .Unit(10, {.position = 1, .instrument_type = 6, .circuit = 4, .cable_run = 12, .color = 81})
        .Unit(11, {.position = 1,
                   .instrument_type = 1,
                   .location = -55,
                   .circuit = 1,
                   .cable_run = 13,
                   .color = 60});
    // A hundred 8d cuts of color 27, too wide for their column: unplaced units without circuit or cable.
    for (int u = 12; u <= 111; ++u) project.Unit(u, {.instrument_type = 7, .color = 27});
    return project.Build();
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
