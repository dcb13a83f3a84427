// A small venue for the design screen tests, set straight into the project: positions of each kind,
// instrument types, circuits, dimmers, focus areas and comment texts.
#pragma once

#include <string>

#include "model/project.h"
#include "support/scripted_session.h"

namespace rigbook::testing {

// Positions: 1 "1ST ELECTRIC" across the stage from 20 feet stage right, 40 long, 20 feet high, 5 feet
// downstage; 2 "2ND ELECTRIC" across from 10 feet stage left, 30 long; 3 not in use; 25 "SR BOOM"
// upright, 12 long; 45 "SL PIPE" up and down the stage, 20 long.
// Types: 1 "6X9 LEKO" 750 W, 2 "FRESNEL" 1000 W, 3 "SCOOP" 400 W. Circuits 1-12: 3 on position 1 at
// 2.5 feet stage left, 5 on position 25 at 4 feet up with offset 3, the rest on position 1 at the
// centre. Dimmers 1-6 of 2400 W, dimmer 2 not in use. Focus areas: 1 "CENTER" (5 high, 2 stage left,
// 10 downstage), 2 not in use. Comments: 1 empty, 2 "CHECK FOCUS", 3 " LEADING".
inline void SetUpVenue(Project& project) {
    project.positions[1] = {"1ST ELECTRIC", 40, 200, -20, 50};
    project.positions[2] = {"2ND ELECTRIC", 30, 220, 10, -50};
    project.positions[25] = {"SR BOOM", 12, 0, -25, 20};
    project.positions[45] = {"SL PIPE", 20, 150, 18, 100};
    project.instrument_types[1] = {"6X9 LEKO", 750, 20, 2};
    project.instrument_types[2] = {"FRESNEL", 1000, 10, 3};
    project.instrument_types[3] = {"SCOOP", 400, 4, 5};
    project.circuit_count = 12;
    for (int c = 1; c <= 12; ++c) project.circuits[c] = {1, 0, 0};
    project.circuits[3] = {1, 25, 0};
    project.circuits[5] = {25, 40, 3};
    project.dimmer_count = 6;
    for (int d = 1; d <= 6; ++d) project.dimmers[d] = {"DIM", 2400};
    project.dimmers[2].capacity = 0;
    project.focus_areas[1] = {"CENTER", 5, 2, 10};
    project.focus_areas[2] = {"UNUSED", 0, 0, 0};
    project.comments[2] = "CHECK FOCUS";
    project.comments[3] = " LEADING";
}

// A unit placed on position 1 at the given place (tenths), of type 1, with the given circuit and dimmer.
inline Unit PlacedUnit(int location, int circuit, int dimmer) {
    Unit unit;
    unit.position = 1;
    unit.instrument_type = 1;
    unit.location = static_cast<int16_t>(location);
    unit.circuit = static_cast<int16_t>(circuit);
    unit.dimmer = static_cast<int16_t>(dimmer);
    return unit;
}

// A project whose unit 1 is placed on position 1 at 8 feet stage right, type 1, circuit 3 with its cable
// run of 15, dimmer 1, focus area 1, color 2: the unit a new unit 2 follows.
inline void SetUpFirstUnit(Project& project) {
    SetUpVenue(project);
    Unit& unit = project.units[1] = PlacedUnit(-80, 3, 1);
    unit.cable_run = 15;
    unit.focus_area = 1;
    unit.color = 2;
    project.unit_count = 1;
}

// The prompt of the nth read of a session (from 0), trimmed.
inline std::string PromptOfRead(const ScriptedSession& session, size_t n) {
    if (n >= session.reads().size()) return "(not asked)";
    return ScriptedSession::PromptOf(session.reads()[n].screen);
}

}  // namespace rigbook::testing
