// The contents of a light plot.
#include "plot/plot_contents.h"

#include <algorithm>
#include <array>
#include <set>

#include "model/loads.h"
#include "model/record_lookup.h"

namespace rigbook {

namespace {

// Sorts a project's records into what the plot draws and what it only reports, and writes unit
// numbers as compact text. PlotContentsOf walks the units first, because the positions, the legend
// types and the findings kept all depend on which units are drawn. LegendIndexOf then searches the
// type list built there, so an index holds only for the same contents. UnitNumberList stands apart
// and works on whatever numbers it is given.
constexpr std::string_view kListSeparator = ", ";
constexpr std::string_view kRunSeparator = "-";
constexpr int kShortestRun = 3;

}  // namespace

bool IsDrawnUnit(const Unit& unit) {
    // The range check also keeps the position a valid index into the per-position flags of
    // PlotContentsOf.
    return IsPlaced(unit) && unit.position >= 1 && unit.position <= Project::kPositions;
}

PlotContents PlotContentsOf(const Project& project) {
    PlotContents contents;
    // One slot more than there are positions, because they are numbered from 1; slot 0 stays
    // unused.
    std::array<bool, Project::kPositions + 1> carries_unit{};
    std::set<int> types;
    for (int u = 1; u <= ExistingUnits(project); ++u) {
        const Unit& unit = project.units[u];
        if (!IsDrawnUnit(unit)) {
            contents.units_not_placed.push_back(u);
            continue;
        }
        contents.units.push_back(u);
        carries_unit[unit.position] = true;
        types.insert(unit.instrument_type);
    }
    for (int p = 1; p <= Project::kPositions; ++p) {
        // A position without length is still listed when a drawn unit hangs on it, otherwise that
        // unit would have no position on the plan.
        if (project.positions[p].length >= 1 || carries_unit[p]) contents.positions.push_back(p);
    }
    // The set has already dropped duplicates and sorted the types, so the legend order does not
    // depend on the order of the units.
    contents.instrument_types.assign(types.begin(), types.end());
    for (int f = 1; f <= Project::kFocusAreas; ++f) {
        if (project.focus_areas[f].InUse()) contents.focus_areas.push_back(f);
    }
    // Threefer rings are a design choice, not a fault: only the findings of the plain test count.
    std::set<int> drawn(contents.units.begin(), contents.units.end());
    for (const ErrorFinding& finding : FindAllErrors(project, false)) {
        for (int unit : UnitsNamedBy(finding)) {
            // A finding that names several drawn units is stored under each of them; a unit
            // without findings gets no entry in the map.
            if (drawn.count(unit) != 0) contents.findings_by_unit[unit].push_back(finding);
        }
    }
    return contents;
}

int LegendIndexOf(const PlotContents& contents, int instrument_type) {
    auto found =
        std::find(contents.instrument_types.begin(), contents.instrument_types.end(), instrument_type);
    if (found == contents.instrument_types.end()) return -1;
    return static_cast<int>(found - contents.instrument_types.begin());
}

std::string UnitNumberList(const std::vector<int>& numbers) {
    std::string list;
    auto add = [&list](int number, std::string_view separator) {
        if (!list.empty()) list += separator;
        list += std::to_string(number);
    };
    // Each pass takes one run of consecutive numbers and continues after it. For 1, 2, 5, 6, 7 the
    // first run has two numbers and is written singly, the second has three and is joined, giving
    // "1, 2, 5-7". Runs are found only where the numbers ascend.
    for (size_t i = 0; i < numbers.size();) {
        size_t last = i;
        while (last + 1 < numbers.size() && numbers[last + 1] == numbers[last] + 1) ++last;
        if (last - i + 1 >= kShortestRun) {
            add(numbers[i], kListSeparator);
            add(numbers[last], kRunSeparator);
        } else {
            for (size_t k = i; k <= last; ++k) add(numbers[k], kListSeparator);
        }
        i = last + 1;
    }
    return list;
}

}  // namespace rigbook
