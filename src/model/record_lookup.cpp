// Safe lookups of the records that stored numbers name.
#include "model/record_lookup.h"

#include <algorithm>

namespace rigbook {

namespace {

// Turns record numbers into records, texts and loop limits that stay within the fixed tables. The
// record lookups all pass through this template, which does the range check once for every table
// size. What they return refers to the project's own record or to a shared empty one, so the
// project must outlive the reference.
template <typename Record, size_t N>
const Record& RecordOrEmpty(const std::array<Record, N>& table, int number) {
    // Static, because the reference returned must stay valid after the call; each record type has
    // its own empty record.
    static const Record kEmpty{};
    // N counts record 0 too: the unit table has 1001 entries, so 1000 is the last number found and
    // 1001 gives the empty record.
    if (number < 0 || number >= static_cast<int>(N)) return kEmpty;
    return table[number];
}

}  // namespace

const Position& PositionOf(const Project& project, int number) {
    return RecordOrEmpty(project.positions, number);
}

const Circuit& CircuitOf(const Project& project, int number) {
    return RecordOrEmpty(project.circuits, number);
}

const InstrumentType& InstrumentTypeOf(const Project& project, int code) {
    return RecordOrEmpty(project.instrument_types, code);
}

const Dimmer& DimmerOf(const Project& project, int number) {
    return RecordOrEmpty(project.dimmers, number);
}

const FocusArea& FocusAreaOf(const Project& project, int number) {
    return RecordOrEmpty(project.focus_areas, number);
}

const Unit& UnitOf(const Project& project, int number) {
    return RecordOrEmpty(project.units, number);
}

int ExistingUnits(const Project& project) {
    // A count of -5 becomes 0, so a loop from unit 1 does not run at all; 1200 becomes 1000, the
    // last unit of the table.
    return std::clamp<int>(project.unit_count, 0, Project::kUnits);
}

int ExistingCircuits(const Project& project) {
    return std::clamp<int>(project.circuit_count, 0, Project::kCircuits);
}

int ExistingDimmers(const Project& project) {
    return std::clamp<int>(project.dimmer_count, 0, Project::kDimmers);
}

std::string_view HangingMethodName(int code) {
    if (code < 0 || code >= static_cast<int>(kHangingMethodNames.size())) return "";
    return kHangingMethodNames[code];
}

bool IsCommentNumber(int number) {
    return number >= 0 && number <= Project::kComments;
}

std::string_view CommentTextOf(const Project& project, int number) {
    // Number 0 passes IsCommentNumber but has no text here, whatever its record holds.
    if (number < 1 || number > Project::kComments) return "";
    return project.comments[number];
}

}  // namespace rigbook
