// What the light plot of a project shows: the positions and units drawn, the units left off the plan, the
// instrument types of the legend, the focus areas, and the error-check findings that make a unit stand out.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/findings.h"
#include "model/project.h"

namespace rigbook {

struct PlotContents {
    std::vector<int> positions;         // in use, or carrying a unit drawn on it; in number order
    std::vector<int> units;             // hung on a position of the table, in number order
    std::vector<int> units_not_placed;  // every other unit 1 to the unit count
    std::vector<int> instrument_types;  // the types of the units drawn, in code order: one legend line each
    std::vector<int> focus_areas;       // in use
    std::map<int, std::vector<ErrorFinding>> findings_by_unit;  // the findings that name a drawn unit
};

PlotContents PlotContentsOf(const Project& project);

// A unit is drawn when it hangs on one of the positions 1 to 50.
bool IsDrawnUnit(const Unit& unit);

// The place of an instrument type in the legend, which is also the number of its symbol; -1 when no unit
// drawn is of that type.
int LegendIndexOf(const PlotContents& contents, int instrument_type);

// Unit numbers as a short list: runs of three or more as first-last, the rest one by one, "3, 7-9, 12".
std::string UnitNumberList(const std::vector<int>& numbers);

}  // namespace rigbook
