// Projects built in code for the tests and the benchmarks: a small one that shows the awkward items of the
// project file (a comma in a name, empty texts, stage right and upstage distances), the largest one
// possible, and units added one after another for the plot arithmetic.
#pragma once

#include <string>

#include "model/project.h"

namespace rigbook::testing {

// Adds a unit after the last one, on position 1: its circuit, dimmer, twofer partner and instrument type.
inline Unit& AddUnit(Project& project, int circuit, int dimmer, int twofer = 0, int type = 1) {
    Unit& unit = project.units[++project.unit_count];
    unit.position = 1;
    unit.instrument_type = static_cast<int16_t>(type);
    unit.circuit = static_cast<int16_t>(circuit);
    unit.dimmer = static_cast<int16_t>(dimmer);
    unit.twofer = static_cast<int16_t>(twofer);
    return unit;
}

inline Project SmallProject() {
    Project project = NewProject("12-22-2026");
    project.circuit_count = 2;
    project.dimmer_count = 1;
    project.unit_count = 1;
    project.positions[1] = {"1ST ELECTRIC", 40, 185, -12, -35};
    project.positions[2] = {"BOOM, SL", 12, 0, 20, 55};
    project.circuits[1] = {1, -55, 3};
    project.circuits[2] = {2, 120, 0};
    project.dimmers[1] = {"", 2400};
    project.instrument_types[1] = {"6X9 ERS", 1000, 12, 1};
    project.focus_areas[1] = {"DSC", 6, 0, 10};
    project.comments[1] = "GOBO: BREAKUP";
    project.units[1] = {1, 1, -55, 0, 1, 15, 1, 0, 1, 4, 1, 0};
    return project;
}

// Every table full: 600 circuits, 500 dimmers, 1000 units, names of the longest length, signed values.
inline Project LargestProject() {
    Project project = NewProject("12-22-2026");
    project.circuit_count = Project::kCircuits;
    project.dimmer_count = Project::kDimmers;
    project.unit_count = Project::kUnits;
    auto name = [](const char* stem, int number, size_t length) {
        std::string text = std::string(stem) + ", " + std::to_string(number);
        text.resize(length, 'X');
        return text;
    };
    for (int p = 1; p <= Project::kPositions; ++p) {
        project.positions[p] = {name("PIPE", p, 17), static_cast<int16_t>(p * 19),
                                static_cast<int16_t>(p * 40), static_cast<int16_t>(25 - p),
                                static_cast<int16_t>(-7 * p)};
    }
    for (int c = 1; c <= Project::kCircuits; ++c) {
        project.circuits[c] = {static_cast<int16_t>(c % 51), static_cast<int16_t>(300 - c),
                               static_cast<int16_t>(c % 100)};
    }
    for (int d = 1; d <= Project::kDimmers; ++d) {
        project.dimmers[d] = {name("DIM", d, 10), static_cast<int16_t>(d * 64)};
    }
    for (int t = 1; t <= Project::kInstrumentTypes; ++t) {
        project.instrument_types[t] = {name("ERS", t, 17), static_cast<int16_t>(t * 200),
                                       static_cast<int16_t>(t), static_cast<int16_t>(t % 18)};
    }
    for (int f = 1; f <= Project::kFocusAreas; ++f) {
        project.focus_areas[f] = {name("AREA", f, 10), static_cast<int16_t>(f), static_cast<int16_t>(-f),
                                  static_cast<int16_t>(f - 25)};
    }
    for (int c = 1; c <= Project::kComments; ++c) project.comments[c] = name("NOTE", c, 20);
    for (int u = 1; u <= Project::kUnits; ++u) {
        project.units[u] = {
            static_cast<int16_t>(u % 51),  static_cast<int16_t>(u % 51),   static_cast<int16_t>(500 - u),
            static_cast<int16_t>(u % 10),  static_cast<int16_t>(u % 601),  static_cast<int16_t>(u % 1001),
            static_cast<int16_t>(u % 501), static_cast<int16_t>(1001 - u), static_cast<int16_t>(u % 51),
            static_cast<int16_t>(u * 9),   static_cast<int16_t>(u % 51),   static_cast<int16_t>(-u)};
    }
    return project;
}

}  // namespace rigbook::testing
