// What the unit-list tests share: a small plot that shows each kind of unit line, and the expected jobs
// kept in tests/data.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "model/project.h"
#include "support/disk_fixtures.h"
#include "support/scripted_session.h"

namespace rigbook::testing {

// Seven units: across the stage right, left and at the centre, upright, up and down stage at 112.5 and at
// 0 feet; unit 2 is not placed. Unit 3 has a four-digit colour and names longer than 15 characters;
// unit 4 has no circuit, unit 5 no dimmer, unit 7 neither. Dimmer 3 has no unit.
inline Project UnitListProject() {
    Project project = NewProject(std::string(kTestDate));
    project.circuit_count = 4;
    project.dimmer_count = 3;
    project.unit_count = 7;
    project.positions[1] = {"1ST ELECTRIC", 40, 185, -20, -35};
    project.positions[3] = {"FRONT OF HOUSE BR", 30, 200, -15, 200};
    project.positions[25] = {"BOOM SR", 16, 0, -18, 5};
    project.positions[45] = {"LADDER SL", 120, 0, 18, 10};
    for (int d = 1; d <= 3; ++d) project.dimmers[d] = {"", 2400};
    project.instrument_types[1] = {"6X9 ERS", 1000, 12, 1};
    project.instrument_types[2] = {"8 INCH FRESNEL 2K", 2000, 4, 5};
    project.comments[1] = "GOBO: BREAKUP";
    project.comments[2] = "TOP HAT";
    // position, type, location, hanging, circuit, run, dimmer, twofer, focus area, colour, comment, spare
    project.units[1] = {1, 1, -55, 0, 1, 10, 2, 0, 1, 4, 1, 0};
    project.units[2] = {0, 1, 30, 0, 0, 0, 0, 0, 0, 7, 0, 0};
    project.units[3] = {3, 2, 0, 1, 2, 0, 1, 0, 12, 1002, 2, 0};
    project.units[4] = {25, 1, 87, 0, 0, 0, 1, 5, 2, 60, 0, 0};
    project.units[5] = {45, 2, 1125, 0, 3, 0, 0, 4, 3, 0, 1, 0};
    project.units[6] = {1, 1, 120, 0, 4, 0, 2, 0, 0, 33, 2, 0};
    project.units[7] = {45, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    return project;
}

}  // namespace rigbook::testing
