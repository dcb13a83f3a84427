// The edits of the global changes.
#include "model/edits.h"

#include <algorithm>
#include <initializer_list>

#include "model/record_lookup.h"

namespace rigbook {

namespace {

// Sets the listed fields to 0, the value that stands for no assignment, through the field
// accessor, which must give a reference into the unit itself.
void ClearFields(Project& project, std::initializer_list<UnitField> fields) {
    for (int u = 1; u <= ExistingUnits(project); ++u) {
        for (UnitField field : fields) project.units[u].Field(field) = 0;
    }
}

// Matches the exact stored number, so an old value of 0 picks the units that have nothing
// assigned. The new value has to fit in 16 bits, because it is narrowed when stored.
void ReplaceValue(Project& project, UnitField field, int old_value, int new_value) {
    for (int u = 1; u <= ExistingUnits(project); ++u) {
        int16_t& value = project.units[u].Field(field);
        if (value == old_value) value = static_cast<int16_t>(new_value);
    }
}

}  // namespace

void ClearDimmers(Project& project) {
    ClearFields(project, {UnitField::kDimmer});
}

void ClearCircuitsAndCableRuns(Project& project) {
    ClearFields(project, {UnitField::kCircuit, UnitField::kCableRun});
}

void ClearColors(Project& project) {
    ClearFields(project, {UnitField::kColor});
}

void ClearTwofers(Project& project) {
    ClearFields(project, {UnitField::kTwofer});
}

void ClearComments(Project& project) {
    ClearFields(project, {UnitField::kComment});
}

void ReplaceInstrumentType(Project& project, int old_type, int new_type) {
    ReplaceValue(project, UnitField::kInstrumentType, old_type, new_type);
}

void ReplaceColor(Project& project, int old_color, int new_color) {
    ReplaceValue(project, UnitField::kColor, old_color, new_color);
}

int FreeUnitRoom(const Project& project) {
    return Project::kUnits - ExistingUnits(project);
}

// With 10 units, a request for 8 to 20 is cut to 8 to 10: three copies, which become units 11, 12
// and 13. A range that is empty after the cut makes no copies and still returns true.
bool CopyUnitsToPosition(Project& project, int low, int high, int position) {
    const int first = std::max(low, 1);
    const int last = std::min(high, ExistingUnits(project));
    const int copies = std::max(last - first + 1, 0);
    // Tested before anything is written, so a refusal leaves the project unchanged.
    if (copies > FreeUnitRoom(project)) return false;
    for (int source = first; source <= last; ++source) {
        const Unit& from = project.units[source];
        const int number = ExistingUnits(project) + 1;
        // The new entry lies beyond the last source, so writing it cannot disturb a unit still to
        // be copied.
        Unit& copy = project.units[number];
        // The spare entry of the new unit is left as the record holds it.
        copy = Unit{.position = static_cast<int16_t>(position),
                    .instrument_type = from.instrument_type,
                    .location = from.location,
                    .hanging_method = from.hanging_method,
                    .focus_area = from.focus_area,
                    .color = from.color,
                    .comment = from.comment,
                    .spare = copy.spare};
        // Raised only once the record is filled; the next pass takes its number from this count.
        project.unit_count = static_cast<int16_t>(number);
    }
    return true;
}

void ClearPlot(Project& project) {
    // The unit records keep their contents; only the count hides them.
    project.unit_count = 0;
}

}  // namespace rigbook
