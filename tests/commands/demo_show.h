// The demonstration show of examples/DEMO.DAT, built in code: a small proscenium house with a front-of-house
// bridge, three electrics and two booms, twenty-four units with two twofer pairs, colours on every unit
// but one, a unit still without circuit or dimmer, a boom unit not yet patched, and a short rental of PARs.
#pragma once

#include <cstdint>
#include <string>

#include "model/project.h"
#include "support/scripted_session.h"

namespace rigbook::testing {

inline Project DemoShow() {
    Project project = NewProject(std::string(kTestDate));
    // name, length, height (tenths), to centerline (stage-right end for 1 to 19), to plaster (tenths)
    project.positions[1] = {"FOH BRIDGE", 36, 240, -18, 300};
    project.positions[2] = {"1ST ELECTRIC", 40, 210, -20, -40};
    project.positions[3] = {"2ND ELECTRIC", 40, 210, -20, -120};
    project.positions[4] = {"3RD ELECTRIC", 36, 220, -18, -200};
    project.positions[20] = {"SR BOOM", 12, 0, -17, -20};
    project.positions[21] = {"SL BOOM", 12, 0, 17, -20};

    // name, wattage, stock, frame size
    project.instrument_types[1] = {"6X9 ERS", 750, 8, 1};
    project.instrument_types[2] = {"6X12 ERS", 1000, 6, 1};
    project.instrument_types[3] = {"8IN FRESNEL", 1000, 6, 2};
    project.instrument_types[4] = {"6IN FRESNEL", 500, 8, 1};
    project.instrument_types[5] = {"PAR 64 MFL", 1000, 4, 2};
    project.instrument_types[6] = {"3 CELL CYC STRIP", 1500, 4, 10};

    // position, location (tenths), offset
    constexpr Circuit kCircuits[] = {
        {1, -150, 5}, {1, -90, 5},  {1, -30, 5},  {1, 30, 5},  {1, 90, 5},  {1, 150, 5},  {2, -150, 2},
        {2, -90, 2},  {2, -30, 2},  {2, 30, 2},   {2, 90, 2},  {2, 150, 2}, {3, -120, 2}, {3, -40, 2},
        {3, 40, 2},   {3, 120, 2},  {4, -120, 2}, {4, 0, 2},   {4, 120, 2}, {20, 20, 25}, {20, 80, 25},
        {21, 20, 25}, {21, 80, 25}, {2, -190, 2}, {2, 190, 2}, {3, 0, 2},
    };
    project.circuit_count = 0;
    for (const Circuit& circuit : kCircuits) project.circuits[++project.circuit_count] = circuit;

    project.dimmer_count = 24;
    for (int d = 1; d <= 20; ++d) project.dimmers[d] = {"2.4K", 2400};
    project.dimmers[12] = {"2K", 2000};
    for (int d = 21; d <= 24; ++d) project.dimmers[d] = {"6K", 6000};

    // name, height, off center (stage left positive), up/down (downstage positive)
    project.focus_areas[1] = {"DSR", 6, -12, 8};
    project.focus_areas[2] = {"DSC", 6, 0, 8};
    project.focus_areas[3] = {"DSL", 6, 12, 8};
    project.focus_areas[4] = {"USR", 6, -12, -8};
    project.focus_areas[5] = {"USC", 6, 0, -8};
    project.focus_areas[6] = {"USL", 6, 12, -8};
    project.focus_areas[7] = {"CYC", 12, 0, -22};
    project.focus_areas[8] = {"APRON", 6, 0, 14};

    project.comments[1] = "GOBO: BREAKUP";
    project.comments[2] = "TOP HAT";
    project.comments[3] = "IRIS TO SPOT";
    project.comments[5] = "CHECK LAMP";

    // position, type, location (tenths), hanging method, circuit, cable run, dimmer, twofer, focus area,
    // color, comment, spare
    constexpr Unit kUnits[] = {
        {1, 2, -160, 0, 1, 6, 1, 2, 1, 33, 0, 0},   {1, 2, -140, 0, 1, 6, 1, 1, 4, 33, 0, 0},
        {1, 2, -80, 0, 2, 6, 2, 0, 2, 33, 0, 0},    {1, 2, 80, 0, 5, 6, 3, 0, 2, 33, 0, 0},
        {1, 2, 140, 0, 6, 6, 4, 0, 3, 33, 0, 0},    {1, 2, -20, 0, 3, 6, 5, 0, 8, 2, 3, 0},
        {2, 3, -150, 0, 7, 2, 6, 0, 4, 60, 0, 0},   {2, 3, -30, 0, 9, 2, 7, 0, 5, 60, 0, 0},
        {2, 3, 90, 0, 11, 2, 8, 0, 6, 60, 0, 0},    {2, 5, -90, 1, 8, 2, 9, 0, 1, 80, 0, 0},
        {2, 5, 30, 1, 10, 2, 9, 0, 3, 80, 0, 0},    {2, 1, 150, 0, 12, 2, 10, 0, 2, 201, 1, 0},
        {2, 4, 120, 0, 0, 0, 0, 0, 8, 0, 5, 0},     {3, 5, -120, 0, 13, 2, 11, 0, 4, 68, 0, 0},
        {3, 5, -40, 0, 14, 2, 11, 0, 5, 68, 0, 0},  {3, 5, 40, 0, 15, 2, 12, 0, 5, 68, 0, 0},
        {3, 5, 120, 0, 16, 2, 12, 0, 6, 68, 0, 0},  {4, 6, -120, 0, 17, 2, 21, 0, 7, 119, 0, 0},
        {4, 6, 0, 0, 18, 2, 21, 0, 7, 119, 0, 0},   {4, 6, 120, 0, 19, 2, 22, 0, 7, 119, 0, 0},
        {20, 1, 80, 4, 20, 31, 13, 22, 2, 2, 2, 0}, {20, 1, 40, 5, 20, 27, 13, 21, 5, 2, 0, 0},
        {21, 1, 80, 4, 22, 31, 14, 0, 2, 2, 0, 0},  {21, 1, 40, 5, 23, 29, 0, 0, 5, 2, 0, 0},
    };
    project.unit_count = 0;
    for (const Unit& unit : kUnits) project.units[++project.unit_count] = unit;
    return project;
}

}  // namespace rigbook::testing
