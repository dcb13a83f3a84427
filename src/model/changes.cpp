// Comparing two versions of a project.
#include "model/changes.h"

#include <algorithm>
#include <array>

#include "model/hanging_order.h"
#include "model/loads.h"
#include "model/record_lookup.h"

namespace rigbook {

namespace {

// A record of a table that holds records 1 to the count: an empty one above the count.
template <typename Record, size_t N>
const Record& RecordWithin(const std::array<Record, N>& table, int number, int count) {
    // Static, because the caller gets a reference: the empty record has to outlive the call.
    static const Record kEmpty{};
    // Entry 0 is never handed out, and the test against N keeps the index inside the array even if
    // the count given is larger than the table.
    if (number < 1 || number > count || number >= static_cast<int>(N)) return kEmpty;
    return table[number];
}

// The venue tables in file order (as VenueTable counts them): the first and last of their fields and how many
// records each holds.
struct VenueTableFields {
    // Both ends belong to the table, and the fields between them are reached by counting up, so a
    // table's fields must stay together in VenueField.
    VenueField first;
    VenueField last;
    // Asked of a project, since circuits and dimmers have a count of their own in each; the other
    // tables answer with a constant.
    int (*records)(const Project& project);
};

// TableOf turns an index here into a VenueTable and looks for the first table whose last field is
// not passed, so the rows must keep both the order of VenueTable and that of the fields.
constexpr std::array<VenueTableFields, 6> kVenueTables = {{
    {VenueField::kPositionName, VenueField::kPositionToPlaster,
     [](const Project&) { return Project::kPositions; }},
    {VenueField::kCircuitPosition, VenueField::kCircuitOffset, &ExistingCircuits},
    {VenueField::kDimmerName, VenueField::kDimmerCapacity, &ExistingDimmers},
    {VenueField::kInstrumentName, VenueField::kInstrumentFrameSize,
     [](const Project&) { return Project::kInstrumentTypes; }},
    {VenueField::kFocusAreaName, VenueField::kFocusAreaUpDown,
     [](const Project&) { return Project::kFocusAreas; }},
    {VenueField::kCommentText, VenueField::kCommentText, [](const Project&) { return Project::kComments; }},
}};

// The flag tells text from a number; the member not in use gets the same filler each time, so it
// cannot make two values differ.
StoredValue Number(int number) {
    return {false, number, ""};
}

StoredValue Text(std::string_view text) {
    return {true, 0, std::string(text)};
}

void CompareVenue(const Project& old_project, const Project& new_project, std::vector<VenueChange>& changes) {
    for (const VenueTableFields& table : kVenueTables) {
        // The larger count, so that a record only one project has is compared too: with 10
        // circuits before and 12 now, 11 and 12 are set against an empty circuit.
        const int records = std::max(table.records(old_project), table.records(new_project));
        for (int n = 1; n <= records; ++n) {
            for (int f = static_cast<int>(table.first); f <= static_cast<int>(table.last); ++f) {
                const auto field = static_cast<VenueField>(f);
                // Each field that differs is an entry of its own, listed by table, then record
                // number, then field.
                if (VenueValueOf(old_project, n, field) != VenueValueOf(new_project, n, field)) {
                    changes.push_back({n, field});
                }
            }
        }
    }
}

// The fields of a unit besides where it hangs, in field order.
constexpr std::array kOtherUnitFields = {
    UnitField::kInstrumentType, UnitField::kHangingMethod, UnitField::kCircuit,   UnitField::kCableRun,
    UnitField::kDimmer,         UnitField::kTwofer,        UnitField::kFocusArea, UnitField::kColor,
    UnitField::kComment,        UnitField::kSpare,
};

UnitChange CompareUnit(int number, const Unit& a, const Unit& b) {
    UnitChange change;
    change.unit = number;
    if (!IsPlaced(a) && IsPlaced(b)) {
        change.kind = UnitChange::Kind::kAdded;
    } else if (IsPlaced(a) && !IsPlaced(b)) {
        change.kind = UnitChange::Kind::kRemoved;
    } else {
        // Placed in both projects or in neither. Place and other fields are compared separately,
        // so one unit can be both moved and changed.
        change.moved = a.position != b.position || a.location != b.location;
        for (UnitField field : kOtherUnitFields) {
            if (a.Field(field) != b.Field(field)) change.fields.push_back(field);
        }
    }
    // A removed unit has no place in the new project, so it is listed where it used to hang.
    const Unit& listed = change.kind == UnitChange::Kind::kRemoved ? a : b;
    change.position = listed.position;
    change.location = listed.location;
    return change;
}

}  // namespace

StoredValue VenueValueOf(const Project& project, int n, VenueField field) {
    // These three lookups run whatever the field is, so they must accept an n that was meant for
    // another table.
    const Position& position = PositionOf(project, n);
    const InstrumentType& type = InstrumentTypeOf(project, n);
    const FocusArea& area = FocusAreaOf(project, n);
    switch (field) {
        case VenueField::kPositionName: return Text(position.name);
        case VenueField::kPositionLength: return Number(position.length);
        case VenueField::kPositionHeight: return Number(position.height);
        case VenueField::kPositionToCenterline: return Number(position.to_centerline);
        case VenueField::kPositionToPlaster: return Number(position.to_plaster);
        case VenueField::kCircuitPosition: return Number(CircuitWithin(project, n).position);
        case VenueField::kCircuitLocation: return Number(CircuitWithin(project, n).location);
        case VenueField::kCircuitOffset: return Number(CircuitWithin(project, n).offset);
        case VenueField::kDimmerName: return Text(DimmerWithin(project, n).name);
        case VenueField::kDimmerCapacity: return Number(DimmerWithin(project, n).capacity);
        case VenueField::kInstrumentName: return Text(type.name);
        case VenueField::kInstrumentWattage: return Number(type.wattage);
        case VenueField::kInstrumentStock: return Number(type.stock);
        case VenueField::kInstrumentFrameSize: return Number(type.frame_size);
        case VenueField::kFocusAreaName: return Text(area.name);
        case VenueField::kFocusAreaHeight: return Number(area.height);
        case VenueField::kFocusAreaOffCenter: return Number(area.off_center);
        case VenueField::kFocusAreaUpDown: return Number(area.up_down);
        case VenueField::kCommentText: return Text(CommentTextOf(project, n));
    }
    // Reached only by a value that matches no case.
    return {};
}

// VenueValueOf hands these numbers out unscaled, so 125 in such a field means 12.5.
bool HeldInTenths(VenueField field) {
    return field == VenueField::kPositionHeight || field == VenueField::kPositionToPlaster ||
           field == VenueField::kCircuitLocation;
}

// kCircuitOffset lies past the last position field but not past the last circuit field, so the
// search stops at index 1. A field beyond kCommentText would run off the table.
VenueTable TableOf(VenueField field) {
    size_t table = 0;
    while (field > kVenueTables[table].last) ++table;
    return static_cast<VenueTable>(table);
}

// A circuit above the count reads as empty, whatever its array entry still holds.
const Circuit& CircuitWithin(const Project& project, int number) {
    return RecordWithin(project.circuits, number, ExistingCircuits(project));
}

const Dimmer& DimmerWithin(const Project& project, int number) {
    return RecordWithin(project.dimmers, number, ExistingDimmers(project));
}

const Unit& UnitWithin(const Project& project, int number) {
    return RecordWithin(project.units, number, ExistingUnits(project));
}

ProjectChanges CompareProjects(const Project& old_project, const Project& new_project) {
    ProjectChanges changes;
    CompareVenue(old_project, new_project, changes.venue);
    const int units = std::max(ExistingUnits(old_project), ExistingUnits(new_project));
    for (int u = 1; u <= units; ++u) {
        const Unit& a = UnitWithin(old_project, u);
        const Unit& b = UnitWithin(new_project, u);
        if (a != b) changes.units.push_back(CompareUnit(u, a, b));
    }
    // Sorted by position number, then in hanging order within a position, using the place
    // CompareUnit chose; removed units thus stand among the others at their old place.
    std::sort(changes.units.begin(), changes.units.end(), [](const UnitChange& a, const UnitChange& b) {
        if (a.position != b.position) return a.position < b.position;
        return HangsBefore({a.unit, a.location}, {b.unit, b.location});
    });
    return changes;
}

UnitChangeCounts CountUnitChanges(const ProjectChanges& changes) {
    UnitChangeCounts counts;
    for (const UnitChange& change : changes.units) {
        switch (change.kind) {
            case UnitChange::Kind::kAdded: ++counts.added; break;
            case UnitChange::Kind::kRemoved: ++counts.removed; break;
            case UnitChange::Kind::kChanged:
                // Two separate tests: a unit with a new location and a new color adds one to moved
                // and one to changed, so the counts can add up to more than the units listed.
                if (change.moved) ++counts.moved;
                if (!change.fields.empty()) ++counts.changed;
                break;
        }
    }
    return counts;
}

}  // namespace rigbook
