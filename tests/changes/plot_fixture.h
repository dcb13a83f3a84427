// Small plots for the global changes tests, set straight into a project.
#pragma once

#include <string>

#include "design/design_fixture.h"
#include "fixtures/project_builder.h"
#include "model/project.h"
#include "support/scripted_session.h"

namespace rigbook::testing {

// The design tests' venue with position 3 in use and 4 named but not in use, and type 4 "BROKEN" named but
// of 0 W. Four units with every field set (unit 4 not placed), and a fifth record left beyond the unit count,
// as clearing the plot leaves them.
inline Project SmallPlot() {
    Project venue = NewProject(std::string(kTestDate));
    SetUpVenue(venue);
    return ProjectBuilder(venue)
        .Position(3, {.name = "SR TORM", .length = 12, .height = 0, .to_centerline = -25, .to_plaster = 20})
        .Position(4, {.name = "OLD PIPE", .length = 0, .height = 100, .to_centerline = 0, .to_plaster = 0})
        .InstrumentType(4, {.name = "BROKEN", .wattage = 0, .stock = 2, .frame_size = 3})
        .Comment(1, "GOBO: BREAKUP")
        .Unit(1, {.position = 1,
                  .instrument_type = 1,
                  .location = -55,
                  .circuit = 1,
                  .cable_run = 15,
                  .dimmer = 1,
                  .twofer = 2,
                  .focus_area = 1,
                  .color = 4,
                  .comment = 1,
                  .spare = 7})
        .Unit(2, {.position = 1,
                  .instrument_type = 2,
                  .location = 25,
                  .hanging_method = 1,
                  .circuit = 1,
                  .cable_run = 18,
                  .dimmer = 1,
                  .twofer = 1,
                  .focus_area = 1,
                  .color = 4})
        .Unit(3, {.position = 3,
                  .instrument_type = 1,
                  .location = 40,
                  .hanging_method = 6,
                  .circuit = 3,
                  .cable_run = 5,
                  .dimmer = 2,
                  .color = 62,
                  .comment = 1})
        .Unit(4, {.position = 0,
                  .instrument_type = 2,
                  .circuit = 4,
                  .cable_run = 9,
                  .dimmer = 3,
                  .color = 17,
                  .comment = 2})
        .Unit(5, {.position = 1,
                  .instrument_type = 1,
                  .location = 10,
                  .circuit = 2,
                  .cable_run = 6,
                  .dimmer = 2,
                  .focus_area = 1,
                  .color = 4,
                  .comment = 1,
                  .spare = 9})
        .UnitCount(4)
        .Build();
}

// The small plot's venue with 20 units: unit u hangs on position 1 at u feet, of type 1 or 2, circuit u % 4
// + 1, dimmer u % 3 + 1, color 100 + u, comment u % 3, spare u; units 1 and 2 are a twofer pair. Record 22,
// beyond the count, keeps leftovers of an earlier plot.
inline Project TwentyUnitPlot() {
    ProjectBuilder project(SmallPlot());
    for (int u = 1; u <= 20; ++u) {
        project.Unit(u, {.position = 1,
                         .instrument_type = 1 + u % 2,
                         .location = 10 * u,
                         .hanging_method = u % 10,
                         .circuit = u % 4 + 1,
                         .cable_run = u + 10,
                         .dimmer = u % 3 + 1,
                         .twofer = u == 1   ? 2
                                   : u == 2 ? 1
                                            : 0,
                         .focus_area = 1,
                         .color = 100 + u,
                         .comment = u % 3,
                         .spare = u});
    }
    return project
        .Unit(22, {.position = 3,
                   .instrument_type = 2,
                   .location = 77,
                   .hanging_method = 4,
                   .circuit = 2,
                   .cable_run = 30,
                   .dimmer = 3,
                   .twofer = 21,
                   .focus_area = 1,
                   .color = 999,
                   .comment = 2,
                   .spare = 99})
        .UnitCount(20)
        .Build();
}

}  // namespace rigbook::testing
