// Small plots for the global changes tests, set straight into a project.
#pragma once

#include <string>

#include "design/design_fixture.h"
#include "model/project.h"
#include "support/scripted_session.h"

namespace rigbook::testing {

// The design tests' venue with position 3 in use and 4 named but not in use, and type 4 "BROKEN" named but
// of 0 W. Four units with every field set (unit 4 not placed), and a fifth record left beyond the unit count,
// as clearing the plot leaves them.
inline Project SmallPlot() {
    Project project = NewProject(std::string(kTestDate));
    SetUpVenue(project);
    project.positions[3] = {"SR TORM", 12, 0, -25, 20};
    project.positions[4] = {"OLD PIPE", 0, 100, 0, 0};
    project.instrument_types[4] = {"BROKEN", 0, 2, 3};
    project.comments[1] = "GOBO: BREAKUP";
    project.unit_count = 4;
    // position, type, location, hanging method, circuit, cable run, dimmer, twofer, focus area, color,
    // comment, spare
    project.units[1] = {1, 1, -55, 0, 1, 15, 1, 2, 1, 4, 1, 7};
    project.units[2] = {1, 2, 25, 1, 1, 18, 1, 1, 1, 4, 0, 0};
    project.units[3] = {3, 1, 40, 6, 3, 5, 2, 0, 0, 62, 1, 0};
    project.units[4] = {0, 2, 0, 0, 4, 9, 3, 0, 0, 17, 2, 0};
    project.units[5] = {1, 1, 10, 0, 2, 6, 2, 0, 1, 4, 1, 9};
    return project;
}

// The small plot's venue with 20 units: unit u hangs on position 1 at u feet, of type 1 or 2, circuit u % 4
// + 1, dimmer u % 3 + 1, color 100 + u, comment u % 3, spare u; units 1 and 2 are a twofer pair. Record 22,
// beyond the count, keeps leftovers of an earlier plot.
inline Project TwentyUnitPlot() {
    Project project = SmallPlot();
    project.unit_count = 20;
    for (int u = 1; u <= 20; ++u) {
        const auto n = static_cast<int16_t>(u);
        project.units[u] = {1,
                            static_cast<int16_t>(1 + u % 2),
                            static_cast<int16_t>(10 * u),
                            static_cast<int16_t>(u % 10),
                            static_cast<int16_t>(u % 4 + 1),
                            static_cast<int16_t>(u + 10),
                            static_cast<int16_t>(u % 3 + 1),
                            0,
                            1,
                            static_cast<int16_t>(100 + u),
                            static_cast<int16_t>(u % 3),
                            n};
    }
    project.units[1].twofer = 2;
    project.units[2].twofer = 1;
    project.units[22] = {3, 2, 77, 4, 2, 30, 3, 21, 1, 999, 2, 99};
    return project;
}

}  // namespace rigbook::testing
