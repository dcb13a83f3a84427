// Two nights of a small show for the tests of the work notes, their CSV and the diff command. Between
// Tuesday and Wednesday the designer: moved the 2nd electric a foot downstage and opened circuit 4 on it,
// renamed dimmer 1 and raised dimmer 2, wrote a second comment; recoloured unit 1; moved unit 2 from the
// 1st electric to the 2nd and recoloured it; refitted, rehung, refocused and noted unit 3 and twofered it
// with unit 5 (both ends changed); repatched unit 5; hung a new unit 6 beyond the old unit count; struck
// unit 4 from the boom.
#pragma once

#include <string>

#include "model/project.h"
#include "support/scripted_session.h"

namespace rigbook::testing {

inline Project TuesdayShow() {
    Project project = NewProject(std::string(kTestDate));
    project.positions[1] = {"1ST ELECTRIC", 40, 210, -20, -40};
    project.positions[2] = {"2ND ELECTRIC", 40, 210, -20, -120};
    project.positions[20] = {"SR BOOM", 12, 0, -17, -20};
    project.circuit_count = 3;
    project.circuits[1] = {1, -80, 2};
    project.circuits[2] = {1, 0, 2};
    project.circuits[3] = {2, 40, 2};
    project.dimmer_count = 2;
    project.dimmers[1] = {"RACK A", 2400};
    project.dimmers[2] = {"RACK B", 2400};
    project.instrument_types[1] = {"6X9 ERS", 750, 8, 1};
    project.instrument_types[2] = {"6X12 ERS", 1000, 6, 1};
    project.instrument_types[3] = {"8IN FRESNEL", 1000, 6, 2};
    project.focus_areas[1] = {"DSL", 6, -10, 8};
    project.focus_areas[2] = {"DSC", 6, 0, 8};
    project.comments[1] = "GOBO: BREAKUP";
    project.unit_count = 5;
    // position, type, location, hanging method, circuit, cable run, dimmer, twofer, focus area, color,
    // comment, spare
    project.units[1] = {1, 1, -80, 0, 1, 5, 1, 0, 1, 33, 0, 0};
    project.units[2] = {1, 1, 0, 0, 2, 5, 2, 0, 2, 33, 0, 0};
    project.units[3] = {2, 3, 40, 0, 3, 5, 2, 0, 2, 2, 0, 0};
    project.units[4] = {20, 1, 80, 0, 0, 0, 0, 0, 1, 0, 0, 0};
    project.units[5] = {2, 2, -60, 0, 3, 5, 1, 0, 2, 60, 0, 0};
    return project;
}

inline Project WednesdayShow() {
    Project project = TuesdayShow();
    project.positions[2].to_plaster = -110;
    project.circuit_count = 4;
    project.circuits[4] = {2, 80, 2};
    project.dimmers[1].name = "RACK, A";
    project.dimmers[2].capacity = 6000;
    project.comments[2] = "IRIS";
    project.units[1].color = 2;
    project.units[2] = {2, 1, -20, 0, 2, 5, 2, 0, 2, 60, 0, 0};
    project.units[3] = {2, 2, 40, 5, 3, 5, 2, 5, 1, 2, 1, 0};
    project.units[4].position = 0;
    project.units[5].dimmer = 2;
    project.units[5].twofer = 3;
    project.unit_count = 6;
    project.units[6] = {2, 1, 80, 0, 4, 5, 2, 0, 2, 33, 0, 0};
    return project;
}

}  // namespace rigbook::testing
