// What the unit-list tests share: a small plot that shows each kind of unit line, and the expected jobs
// kept in tests/data.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "fixtures/project_builder.h"
#include "model/project.h"
#include "support/disk_fixtures.h"
#include "support/scripted_session.h"

namespace rigbook::testing {

// Seven units: across the stage right, left and at the centre, upright, up and down stage at 112.5 and at
// 0 feet; unit 2 is not placed. Unit 3 has a four-digit colour and names longer than 15 characters;
// unit 4 has no circuit, unit 5 no dimmer, unit 7 neither. Dimmer 3 has no unit.
inline Project UnitListProject() {
    ProjectBuilder project(std::string{kTestDate});
    project
        .CircuitCount(4)  // none of them placed
        .Position(
            1, {.name = "1ST ELECTRIC", .length = 40, .height = 185, .to_centerline = -20, .to_plaster = -35})
        .Position(3, {.name = "FRONT OF HOUSE BR",
                      .length = 30,
                      .height = 200,
                      .to_centerline = -15,
                      .to_plaster = 200})
        .Position(25, {.name = "BOOM SR", .length = 16, .height = 0, .to_centerline = -18, .to_plaster = 5})
        .Position(45,
                  {.name = "LADDER SL", .length = 120, .height = 0, .to_centerline = 18, .to_plaster = 10});
    for (int d = 1; d <= 3; ++d) project.Dimmer(d, {.name = "", .capacity = 2400});
    project.InstrumentType(1, {.name = "6X9 ERS", .wattage = 1000, .stock = 12, .frame_size = 1})
        .InstrumentType(2, {.name = "8 INCH FRESNEL 2K", .wattage = 2000, .stock = 4, .frame_size = 5})
        .Comment(1, "GOBO: BREAKUP")
        .Comment(2, "TOP HAT")
        .Unit(1, {.position = 1,
                  .instrument_type = 1,
                  .location = -55,
                  .circuit = 1,
                  .cable_run = 10,
                  .dimmer = 2,
                  .focus_area = 1,
                  .color = 4,
                  .comment = 1})
        .Unit(2, {.position = 0, .instrument_type = 1, .location = 30, .color = 7})
        .Unit(3, {.position = 3,
                  .instrument_type = 2,
                  .location = 0,
                  .hanging_method = 1,
                  .circuit = 2,
                  .dimmer = 1,
                  .focus_area = 12,
                  .color = 1002,
                  .comment = 2})
        .Unit(4, {.position = 25,
                  .instrument_type = 1,
                  .location = 87,
                  .dimmer = 1,
                  .twofer = 5,
                  .focus_area = 2,
                  .color = 60})
        .Unit(5, {.position = 45,
                  .instrument_type = 2,
                  .location = 1125,
                  .circuit = 3,
                  .twofer = 4,
                  .focus_area = 3,
                  .comment = 1})
        .Unit(6, {.position = 1,
                  .instrument_type = 1,
                  .location = 120,
                  .circuit = 4,
                  .dimmer = 2,
                  .color = 33,
                  .comment = 2})
        .Unit(7, {.position = 45, .instrument_type = 1});
    return project.Build();
}

}  // namespace rigbook::testing
