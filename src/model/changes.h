// What changed between two versions of a project, for the electricians' work notes and for version
// control: the venue record by record and field by field, then the units by unit number. Pure: two
// projects in, a list of changes out; the words and numbers are for the print-out and the CSV to write.
#pragma once

#include <string>
#include <vector>

#include "model/project.h"

namespace rigbook {

// A field of a venue record or comment, in the order the project file holds them.
enum class VenueField {
    kPositionName,
    kPositionLength,
    kPositionHeight,
    kPositionToCenterline,
    kPositionToPlaster,
    kCircuitPosition,
    kCircuitLocation,
    kCircuitOffset,
    kDimmerName,
    kDimmerCapacity,
    kInstrumentName,
    kInstrumentWattage,
    kInstrumentStock,
    kInstrumentFrameSize,
    kFocusAreaName,
    kFocusAreaHeight,
    kFocusAreaOffCenter,
    kFocusAreaUpDown,
    kCommentText,
};

// The table a venue field belongs to.
enum class VenueTable { kPosition, kCircuit, kDimmer, kInstrument, kFocusArea, kComment };
VenueTable TableOf(VenueField field);

// A venue field's value as the project holds it: a number, or a text for the names and comments.
struct StoredValue {
    bool is_text = false;
    int number = 0;
    std::string text;
    bool operator==(const StoredValue&) const = default;
};
// The value of a field of a record; a circuit or dimmer beyond the count holds an empty record's values.
StoredValue VenueValueOf(const Project& project, int number, VenueField field);
// Whether a venue field is held in tenths of a foot (heights, plaster distances, places along a position).
bool HeldInTenths(VenueField field);

// One field of one venue record that differs: its old and new values are those of the two projects.
struct VenueChange {
    int number = 0;
    VenueField field = VenueField::kPositionName;
    bool operator==(const VenueChange&) const = default;
};

// What became of one unit between the two projects.
struct UnitChange {
    enum class Kind {
        kAdded,    // not on the plot before (not placed, or beyond the old unit count), placed now
        kRemoved,  // placed before, not now
        kChanged,  // the same unit with other fields: moved, recoloured, repatched
    };
    int unit = 0;
    Kind kind = Kind::kChanged;
    // The position it is listed under: where it hangs now, or where it hung for a removed unit.
    int position = 0;
    // Its place there, for the hanging order of the list.
    int location = 0;
    // A changed unit: whether its position or its place along it differs.
    bool moved = false;
    // A changed unit: the fields other than position and location that differ, in field order.
    std::vector<UnitField> fields;
    bool operator==(const UnitChange&) const = default;
};

struct ProjectChanges {
    // Positions, circuits, dimmers, instrument types, focus areas and comments, each table by record number
    // over the larger of the two counts, the fields of a record in file order.
    std::vector<VenueChange> venue;
    // By the position listed under in number order, along each position in hanging order from stage right.
    std::vector<UnitChange> units;

    bool empty() const { return venue.empty() && units.empty(); }
};

// The saved parts of the two projects compared (title and date are not saved, so not compared). A record
// beyond a project's count is an empty record, so a file with a higher count whose extra records are empty
// holds the same project.
ProjectChanges CompareProjects(const Project& old_project, const Project& new_project);

// The circuit, dimmer or unit a project holds under a number: an empty one beyond its count or outside the
// table, whatever memory still holds there.
const Circuit& CircuitWithin(const Project& project, int number);
const Dimmer& DimmerWithin(const Project& project, int number);
const Unit& UnitWithin(const Project& project, int number);

// How many units the electricians hang, strike, move and otherwise change (recolour, repatch, refocus); a
// unit that is moved and recoloured counts as moved and as changed.
struct UnitChangeCounts {
    int added = 0;
    int removed = 0;
    int moved = 0;
    int changed = 0;
    bool operator==(const UnitChangeCounts&) const = default;
};
UnitChangeCounts CountUnitChanges(const ProjectChanges& changes);

}  // namespace rigbook
