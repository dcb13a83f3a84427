// Plots built in code: a small one that holds one of everything the picture draws, small enough to read its
// SVG line by line.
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
inline Project SmallLightPlot() {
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

}  // namespace rigbook::testing
