// Plots built in code: a small one that holds one of everything the picture draws, small enough to read its
// SVG line by line.
#pragma once

#include <cstdint>
#include <string>

#include "fixtures/project_builder.h"
#include "model/project.h"

namespace rigbook::testing {

// One pipe across the stage with a twofered pair on two circuits (a warning for both), a boom stage left with
// one unit, a side pipe running upstage with a unit that has no dimmer (a warning), a focus area, a unit not
// placed, and a name that needs escaping. The plan spans 30 feet across and 36.5 deep, so that it is drawn at
// exactly 20 sheet units to the foot.
inline Project SmallLightPlot() {
    ProjectBuilder project("12-22-2026");
    project
        .Position(
            1, {.name = "1ST ELECTRIC", .length = 30, .height = 200, .to_centerline = -15, .to_plaster = -65})
        .Position(20, {.name = "BOOM SL", .length = 12, .height = 0, .to_centerline = 15, .to_plaster = 0})
        .Position(
            40,
            {.name = "SR <PIPE> & CO", .length = 20, .height = 150, .to_centerline = -15, .to_plaster = -65});
    for (int c = 1; c <= 4; ++c) project.Circuit(c, {.position = 1, .location = 0, .offset = 0});
    for (int d = 1; d <= 3; ++d) project.Dimmer(d, {.name = "", .capacity = 2400});
    return project.InstrumentType(1, {.name = "S4 26 DEG", .wattage = 575, .stock = 10, .frame_size = 1})
        .InstrumentType(3, {.name = "6IN FRESNEL", .wattage = 500, .stock = 6, .frame_size = 3})
        .FocusArea(1, {.name = "DSC", .height = 5, .off_center = 0, .up_down = 10})
        .Unit(1, {.position = 1,
                  .instrument_type = 1,
                  .location = -50,
                  .circuit = 1,
                  .dimmer = 1,
                  .twofer = 2,
                  .color = 33})
        .Unit(2, {.position = 1,
                  .instrument_type = 1,
                  .location = 50,
                  .circuit = 2,
                  .dimmer = 1,
                  .twofer = 1,
                  .color = 33})
        .Unit(3, {.position = 20, .instrument_type = 3, .location = 20, .circuit = 3, .dimmer = 2})
        .Unit(4,
              {.position = 40, .instrument_type = 3, .location = 40, .circuit = 4, .dimmer = 0, .color = 17})
        .Unit(5, {.position = 0, .instrument_type = 1, .location = 0, .circuit = 0, .dimmer = 3})
        .Build();
}

}  // namespace rigbook::testing
