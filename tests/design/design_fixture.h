// A small venue for the design screen tests, set straight into the project: positions of each kind,
// instrument types, circuits, dimmers, focus areas and comment texts.
#pragma once

#include <string>
#include <utility>

#include "fixtures/project_builder.h"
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
    ProjectBuilder venue(std::move(project));
    venue
        .Position(
            1, {.name = "1ST ELECTRIC", .length = 40, .height = 200, .to_centerline = -20, .to_plaster = 50})
        .Position(
            2, {.name = "2ND ELECTRIC", .length = 30, .height = 220, .to_centerline = 10, .to_plaster = -50})
        .Position(25, {.name = "SR BOOM", .length = 12, .height = 0, .to_centerline = -25, .to_plaster = 20})
        .Position(45,
                  {.name = "SL PIPE", .length = 20, .height = 150, .to_centerline = 18, .to_plaster = 100})
        .InstrumentType(1, {.name = "6X9 LEKO", .wattage = 750, .stock = 20, .frame_size = 2})
        .InstrumentType(2, {.name = "FRESNEL", .wattage = 1000, .stock = 10, .frame_size = 3})
        .InstrumentType(3, {.name = "SCOOP", .wattage = 400, .stock = 4, .frame_size = 5});
    for (int c = 1; c <= 12; ++c) venue.Circuit(c, {.position = 1, .location = 0, .offset = 0});
    venue.Circuit(3, {.position = 1, .location = 25, .offset = 0})
        .Circuit(5, {.position = 25, .location = 40, .offset = 3});
    for (int d = 1; d <= 6; ++d) venue.Dimmer(d, {.name = "DIM", .capacity = d == 2 ? 0 : 2400});
    venue.FocusArea(1, {.name = "CENTER", .height = 5, .off_center = 2, .up_down = 10})
        .FocusArea(2, {.name = "UNUSED"})
        .Comment(2, "CHECK FOCUS")
        .Comment(3, " LEADING")
        .CircuitCount(12)
        .DimmerCount(6);
    project = venue.Build();
}

// A project whose unit 1 is placed on position 1 at 8 feet stage right, type 1, circuit 3 with its cable
// run of 15, dimmer 1, focus area 1, color 2: the unit a new unit 2 follows.
inline void SetUpFirstUnit(Project& project) {
    SetUpVenue(project);
    project = ProjectBuilder(std::move(project))
                  .Unit(1, {.position = 1,
                            .instrument_type = 1,
                            .location = -80,
                            .circuit = 3,
                            .cable_run = 15,
                            .dimmer = 1,
                            .focus_area = 1,
                            .color = 2})
                  .UnitCount(1)
                  .Build();
}

// The prompt of the nth read of a session (from 0), trimmed.
inline std::string PromptOfRead(const ScriptedSession& session, size_t n) {
    if (n >= session.reads().size()) return "(not asked)";
    return ScriptedSession::PromptOf(session.reads()[n].screen);
}

}  // namespace rigbook::testing
