// The demonstration show of examples/DEMO.DAT, built in code: a small proscenium house with a front-of-house
// bridge, three electrics and two booms, twenty-four units with two twofer pairs, colours on every unit
// but one, a unit still without circuit or dimmer, a boom unit not yet patched, and a short rental of PARs.
#pragma once

#include <cstdint>
#include <string>

#include "fixtures/project_builder.h"
#include "model/project.h"
#include "support/scripted_session.h"

namespace rigbook::testing {

// Fills a ProjectBuilder with one fixed show, kind by kind, and returns the project it builds. The
// records refer to one another by number: a circuit names its position, and a unit names its
// position, instrument type, circuit, dimmer, twofer partner, focus area and comment. Circuits and
// units take their numbers from their row in a table, so the order of rows is part of the data.
// demo_show_test.cpp compares this show with examples/DEMO.DAT byte for byte, so a changed value
// here fails that test until the file is written again.
inline Project DemoShow() {
    // The braces matter: with parentheses around kTestDate this line would declare a function
    // taking a std::string instead of a builder.
    ProjectBuilder project(std::string{kTestDate});
    // To centerline: the stage-right end for positions 1 to 19.
    project.Position(
        1, {.name = "FOH BRIDGE", .length = 36, .height = 240, .to_centerline = -18, .to_plaster = 300});
    // A pipe centred on the stage starts at minus half its length: length 40 gives -20. If the
    // length changes, to_centerline must change with it. Distances to plaster are positive on the
    // house side, as the bridge's 300, and negative upstage, as -40 here.
    project.Position(
        2, {.name = "1ST ELECTRIC", .length = 40, .height = 210, .to_centerline = -20, .to_plaster = -40});
    project.Position(
        3, {.name = "2ND ELECTRIC", .length = 40, .height = 210, .to_centerline = -20, .to_plaster = -120});
    project.Position(
        4, {.name = "3RD ELECTRIC", .length = 36, .height = 220, .to_centerline = -18, .to_plaster = -200});
    // The booms take numbers from 20 up, outside the range 1 to 19 whose to_centerline is the
    // stage-right end of a pipe. Here it is not half the length: the two stand at -17 and 17,
    // mirrored about the centerline.
    project.Position(20,
                     {.name = "SR BOOM", .length = 12, .height = 0, .to_centerline = -17, .to_plaster = -20});
    project.Position(21,
                     {.name = "SL BOOM", .length = 12, .height = 0, .to_centerline = 17, .to_plaster = -20});

    project.InstrumentType(1, {.name = "6X9 ERS", .wattage = 750, .stock = 8, .frame_size = 1});
    // The six units on the bridge use all six of these, so one more unit of this type would go
    // beyond the stock.
    project.InstrumentType(2, {.name = "6X12 ERS", .wattage = 1000, .stock = 6, .frame_size = 1});
    project.InstrumentType(3, {.name = "8IN FRESNEL", .wattage = 1000, .stock = 6, .frame_size = 2});
    project.InstrumentType(4, {.name = "6IN FRESNEL", .wattage = 500, .stock = 8, .frame_size = 1});
    // Two units on position 2 and four on position 3 use this type, six against a stock of 4. That
    // shortage of two is the show's rental, and a stock of 6 would end it.
    project.InstrumentType(5, {.name = "PAR 64 MFL", .wattage = 1000, .stock = 4, .frame_size = 2});
    project.InstrumentType(6, {.name = "3 CELL CYC STRIP", .wattage = 1500, .stock = 4, .frame_size = 10});

    // The row is the circuit number: 1 to 6 lie on position 1, 7 to 12 on position 2, 13 to 16 on
    // position 3, 17 to 19 on position 4, 20 and 21 on position 20, 22 and 23 on position 21. The
    // last three rows, 24 to 26, return to positions 2 and 3. A row put in among the earlier ones
    // would renumber those after it and leave the units pointing at the wrong circuits, so new
    // rows belong at the end. No unit uses circuits 4, 21, 24, 25 or 26.
    constexpr CircuitFields kCircuits[] = {
        {.position = 1, .location = -150, .offset = 5}, {.position = 1, .location = -90, .offset = 5},
        {.position = 1, .location = -30, .offset = 5},  {.position = 1, .location = 30, .offset = 5},
        {.position = 1, .location = 90, .offset = 5},   {.position = 1, .location = 150, .offset = 5},
        {.position = 2, .location = -150, .offset = 2}, {.position = 2, .location = -90, .offset = 2},
        {.position = 2, .location = -30, .offset = 2},  {.position = 2, .location = 30, .offset = 2},
        {.position = 2, .location = 90, .offset = 2},   {.position = 2, .location = 150, .offset = 2},
        {.position = 3, .location = -120, .offset = 2}, {.position = 3, .location = -40, .offset = 2},
        {.position = 3, .location = 40, .offset = 2},   {.position = 3, .location = 120, .offset = 2},
        {.position = 4, .location = -120, .offset = 2}, {.position = 4, .location = 0, .offset = 2},
        {.position = 4, .location = 120, .offset = 2},  {.position = 20, .location = 20, .offset = 25},
        {.position = 20, .location = 80, .offset = 25}, {.position = 21, .location = 20, .offset = 25},
        {.position = 21, .location = 80, .offset = 25}, {.position = 2, .location = -190, .offset = 2},
        {.position = 2, .location = 190, .offset = 2},  {.position = 3, .location = 0, .offset = 2},
    };
    // Raised before use, so the first row becomes circuit 1; in the unit rows a circuit left at
    // zero stands for none.
    int circuit = 0;
    for (const CircuitFields& fields : kCircuits) project.Circuit(++circuit, fields);

    // The loop also sets dimmer 12, so the call that makes it a 2K has to come after it.
    for (int d = 1; d <= 20; ++d) project.Dimmer(d, {.name = "2.4K", .capacity = 2400});
    // Units 16 and 17, two PARs of 1000 watts each, load this dimmer with 2000, exactly its
    // capacity. A higher wattage for type 5 or a third unit here would overload it.
    project.Dimmer(12, {.name = "2K", .capacity = 2000});
    for (int d = 21; d <= 24; ++d) project.Dimmer(d, {.name = "6K", .capacity = 6000});

    // The signs follow those of the positions: off_center is negative toward stage right, and
    // up_down is positive downstage and negative upstage, so APRON is at 14 and CYC at -22.
    project.FocusArea(1, {.name = "DSR", .height = 6, .off_center = -12, .up_down = 8});
    project.FocusArea(2, {.name = "DSC", .height = 6, .off_center = 0, .up_down = 8});
    project.FocusArea(3, {.name = "DSL", .height = 6, .off_center = 12, .up_down = 8});
    project.FocusArea(4, {.name = "USR", .height = 6, .off_center = -12, .up_down = -8});
    project.FocusArea(5, {.name = "USC", .height = 6, .off_center = 0, .up_down = -8});
    project.FocusArea(6, {.name = "USL", .height = 6, .off_center = 12, .up_down = -8});
    project.FocusArea(7, {.name = "CYC", .height = 12, .off_center = 0, .up_down = -22});
    project.FocusArea(8, {.name = "APRON", .height = 6, .off_center = 0, .up_down = 14});

    // Number 4 is left out, so the comment numbers have a gap. Each of the four comments is used
    // by one unit: 1 by unit 12, 2 by unit 21, 3 by unit 6 and 5 by unit 13.
    project.Comment(1, "GOBO: BREAKUP");
    project.Comment(2, "TOP HAT");
    project.Comment(3, "IRIS TO SPOT");
    project.Comment(5, "CHECK LAMP");

    // The row is the unit number, and twofer holds the partner's number, so both rows of a pair
    // must name each other: 1 and 2, 21 and 22. The partners also share a circuit and a dimmer.
    // Units 10 and 11 share only dimmer 9, from circuits 8 and 10, and are no twofer. A field left
    // out keeps its default: unit 13 has no circuit, dimmer or colour, unit 24 has a circuit but
    // no dimmer, and unit 19 hangs at location 0. A row inserted before a pair shifts its numbers
    // and breaks its twofer fields.
    constexpr UnitFields kUnits[] = {
        {.position = 1,
         .instrument_type = 2,
         .location = -160,
         .circuit = 1,
         .cable_run = 6,
         .dimmer = 1,
         .twofer = 2,
         .focus_area = 1,
         .color = 33},
        {.position = 1,
         .instrument_type = 2,
         .location = -140,
         .circuit = 1,
         .cable_run = 6,
         .dimmer = 1,
         .twofer = 1,
         .focus_area = 4,
         .color = 33},
        {.position = 1,
         .instrument_type = 2,
         .location = -80,
         .circuit = 2,
         .cable_run = 6,
         .dimmer = 2,
         .focus_area = 2,
         .color = 33},
        {.position = 1,
         .instrument_type = 2,
         .location = 80,
         .circuit = 5,
         .cable_run = 6,
         .dimmer = 3,
         .focus_area = 2,
         .color = 33},
        {.position = 1,
         .instrument_type = 2,
         .location = 140,
         .circuit = 6,
         .cable_run = 6,
         .dimmer = 4,
         .focus_area = 3,
         .color = 33},
        {.position = 1,
         .instrument_type = 2,
         .location = -20,
         .circuit = 3,
         .cable_run = 6,
         .dimmer = 5,
         .focus_area = 8,
         .color = 2,
         .comment = 3},
        {.position = 2,
         .instrument_type = 3,
         .location = -150,
         .circuit = 7,
         .cable_run = 2,
         .dimmer = 6,
         .focus_area = 4,
         .color = 60},
        {.position = 2,
         .instrument_type = 3,
         .location = -30,
         .circuit = 9,
         .cable_run = 2,
         .dimmer = 7,
         .focus_area = 5,
         .color = 60},
        {.position = 2,
         .instrument_type = 3,
         .location = 90,
         .circuit = 11,
         .cable_run = 2,
         .dimmer = 8,
         .focus_area = 6,
         .color = 60},
        {.position = 2,
         .instrument_type = 5,
         .location = -90,
         .hanging_method = 1,
         .circuit = 8,
         .cable_run = 2,
         .dimmer = 9,
         .focus_area = 1,
         .color = 80},
        {.position = 2,
         .instrument_type = 5,
         .location = 30,
         .hanging_method = 1,
         .circuit = 10,
         .cable_run = 2,
         .dimmer = 9,
         .focus_area = 3,
         .color = 80},
        {.position = 2,
         .instrument_type = 1,
         .location = 150,
         .circuit = 12,
         .cable_run = 2,
         .dimmer = 10,
         .focus_area = 2,
         .color = 201,
         .comment = 1},
        {.position = 2, .instrument_type = 4, .location = 120, .focus_area = 8, .comment = 5},
        {.position = 3,
         .instrument_type = 5,
         .location = -120,
         .circuit = 13,
         .cable_run = 2,
         .dimmer = 11,
         .focus_area = 4,
         .color = 68},
        {.position = 3,
         .instrument_type = 5,
         .location = -40,
         .circuit = 14,
         .cable_run = 2,
         .dimmer = 11,
         .focus_area = 5,
         .color = 68},
        {.position = 3,
         .instrument_type = 5,
         .location = 40,
         .circuit = 15,
         .cable_run = 2,
         .dimmer = 12,
         .focus_area = 5,
         .color = 68},
        {.position = 3,
         .instrument_type = 5,
         .location = 120,
         .circuit = 16,
         .cable_run = 2,
         .dimmer = 12,
         .focus_area = 6,
         .color = 68},
        {.position = 4,
         .instrument_type = 6,
         .location = -120,
         .circuit = 17,
         .cable_run = 2,
         .dimmer = 21,
         .focus_area = 7,
         .color = 119},
        {.position = 4,
         .instrument_type = 6,
         .circuit = 18,
         .cable_run = 2,
         .dimmer = 21,
         .focus_area = 7,
         .color = 119},
        {.position = 4,
         .instrument_type = 6,
         .location = 120,
         .circuit = 19,
         .cable_run = 2,
         .dimmer = 22,
         .focus_area = 7,
         .color = 119},
        {.position = 20,
         .instrument_type = 1,
         .location = 80,
         .hanging_method = 4,
         .circuit = 20,
         .cable_run = 31,
         .dimmer = 13,
         .twofer = 22,
         .focus_area = 2,
         .color = 2,
         .comment = 2},
        {.position = 20,
         .instrument_type = 1,
         .location = 40,
         .hanging_method = 5,
         .circuit = 20,
         .cable_run = 27,
         .dimmer = 13,
         .twofer = 21,
         .focus_area = 5,
         .color = 2},
        {.position = 21,
         .instrument_type = 1,
         .location = 80,
         .hanging_method = 4,
         .circuit = 22,
         .cable_run = 31,
         .dimmer = 14,
         .focus_area = 2,
         .color = 2},
        {.position = 21,
         .instrument_type = 1,
         .location = 40,
         .hanging_method = 5,
         .circuit = 23,
         .cable_run = 29,
         .focus_area = 5,
         .color = 2},
    };
    // Counts like the circuits, from 1 in table order, which the twofer numbers in the rows rely
    // on.
    int unit = 0;
    for (const UnitFields& fields : kUnits) project.Unit(++unit, fields);
    return project.Build();
}

}  // namespace rigbook::testing
