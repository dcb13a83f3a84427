// Plots built in code: a small one that holds one of everything the picture draws, small enough to read its
// SVG line by line, and a show-sized one for the README picture (also kept as tests/data/DEMO.DAT).
#pragma once

#include <cstdint>
#include <string>

#include "model/project.h"

namespace rigbook::testing {

inline Unit PlotUnit(int position, int type, int location, int circuit, int dimmer, int color,
                     int twofer = 0) {
    Unit unit;
    unit.position = static_cast<int16_t>(position);
    unit.instrument_type = static_cast<int16_t>(type);
    unit.location = static_cast<int16_t>(location);
    unit.circuit = static_cast<int16_t>(circuit);
    unit.dimmer = static_cast<int16_t>(dimmer);
    unit.color = static_cast<int16_t>(color);
    unit.twofer = static_cast<int16_t>(twofer);
    return unit;
}

// One pipe across the stage with a twofered pair on two circuits (a warning for both), a boom stage left with
// one unit, a side pipe running upstage with a unit that has no dimmer (a warning), a focus area, a unit not
// placed, and a name that needs escaping. The plan spans 30 feet across and 36.5 deep, so that it is drawn at
// exactly 20 sheet units to the foot.
inline Project SmallPlot() {
    Project project = NewProject("12-22-2026");
    project.circuit_count = 4;
    project.dimmer_count = 3;
    project.unit_count = 5;
    project.positions[1] = {"1ST ELECTRIC", 30, 200, -15, -65};
    project.positions[20] = {"BOOM SL", 12, 0, 15, 0};
    project.positions[40] = {"SR <PIPE> & CO", 20, 150, -15, -65};
    for (int c = 1; c <= 4; ++c) project.circuits[c] = {1, 0, 0};
    for (int d = 1; d <= 3; ++d) project.dimmers[d] = {"", 2400};
    project.instrument_types[1] = {"S4 26 DEG", 575, 10, 1};
    project.instrument_types[3] = {"6IN FRESNEL", 500, 6, 3};
    project.focus_areas[1] = {"DSC", 5, 0, 10};
    project.units[1] = PlotUnit(1, 1, -50, 1, 1, 33, 2);
    project.units[2] = PlotUnit(1, 1, 50, 2, 1, 33, 1);
    project.units[3] = PlotUnit(20, 3, 20, 3, 2, 0);
    project.units[4] = PlotUnit(40, 3, 40, 4, 0, 17);
    project.units[5] = PlotUnit(0, 1, 0, 0, 3, 0);
    return project;
}

// A small proscenium show: front of house, three electrics, two booms each side, two side pipes, six focus
// areas, five instrument types, twofers (one pair on two circuits), a unit without a dimmer and spare units.
inline Project DemoPlot() {
    Project project = NewProject("12-22-2026");
    project.positions[1] = {"FOH TRUSS", 32, 240, -16, 280};
    project.positions[2] = {"1ST ELECTRIC", 40, 220, -20, -40};
    project.positions[3] = {"2ND ELECTRIC", 40, 220, -20, -120};
    project.positions[4] = {"3RD ELECTRIC", 36, 220, -18, -200};
    project.positions[20] = {"BOOM SR 1", 14, 0, -27, -20};
    project.positions[21] = {"BOOM SL 1", 14, 0, 27, -20};
    project.positions[22] = {"BOOM SR 2", 14, 0, -27, -150};
    project.positions[23] = {"BOOM SL 2", 14, 0, 27, -150};
    project.positions[40] = {"SR SIDE PIPE", 22, 180, -24, 0};
    project.positions[41] = {"SL SIDE PIPE", 22, 180, 24, 0};
    project.instrument_types[1] = {"S4 19 DEG", 575, 12, 1};
    project.instrument_types[2] = {"S4 26 DEG", 575, 20, 1};
    project.instrument_types[3] = {"S4 36 DEG", 575, 16, 1};
    project.instrument_types[4] = {"6IN FRESNEL", 500, 12, 3};
    project.instrument_types[5] = {"S4 PAR MFL", 575, 12, 4};
    const char* areas[] = {"DSR", "DSC", "DSL", "USR", "USC", "USL"};
    for (int f = 0; f < 6; ++f) {
        project.focus_areas[f + 1] = {areas[f], 5, static_cast<int16_t>((f % 3 - 1) * 8),
                                      static_cast<int16_t>(f < 3 ? 6 : -7)};
    }
    int circuit = 0;
    auto add = [&](int position, int type, int location, int dimmer, int color, int twofer = 0) {
        ++circuit;
        project.circuits[circuit] = {static_cast<int16_t>(position), static_cast<int16_t>(location), 0};
        project.units[++project.unit_count] =
            PlotUnit(position, type, location, circuit, dimmer, color, twofer);
    };
    for (int i = 0; i < 6; ++i) add(1, 1, -125 + 50 * i, 1 + i, 33);  // units 1-6
    for (int i = 0; i < 8; ++i)
        add(2, i % 2 == 0 ? 2 : 4, -175 + 50 * i, 7 + i, i % 2 == 0 ? 0 : 51);  // 7-14
    for (int i = 0; i < 6; ++i) add(3, 5, -125 + 50 * i, 15 + i / 2, 80);       // 15-20
    for (int i = 0; i < 5; ++i) add(4, 4, -140 + 70 * i, 18 + i, 68);           // 21-25
    for (int p = 20; p <= 23; ++p) {                                            // 26-37
        for (int h = 0; h < 3; ++h) add(p, 3, 20 + 45 * h, 23 + (p - 20) * 3 + h, p % 2 == 0 ? 17 : 61);
    }
    for (int p = 40; p <= 41; ++p) {  // 38-43
        for (int i = 0; i < 3; ++i) add(p, 2, 30 + 70 * i, 35 + (p - 40) * 3 + i, 2);
    }
    // Units 15 and 16 share circuit 15 through a twofer; units 17 and 18 are twofered but on two circuits.
    project.units[15].twofer = 16;
    project.units[16].twofer = 15;
    project.units[16].circuit = 15;
    project.units[17].twofer = 18;
    project.units[18].twofer = 17;
    project.units[23].dimmer = 0;  // no dimmer yet
    project.circuit_count = static_cast<int16_t>(circuit);
    for (int i = 0; i < 3; ++i)
        project.units[++project.unit_count] = PlotUnit(0, 2, 0, 0, 0, 0);  // 44-46 spare
    project.dimmer_count = 48;
    for (int d = 1; d <= 48; ++d) project.dimmers[d] = {"", 2400};
    return project;
}

}  // namespace rigbook::testing
