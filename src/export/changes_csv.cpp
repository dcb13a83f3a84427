// The CSV of changes.
#include "export/changes_csv.h"

#include <array>
#include <string_view>

#include "export/csv.h"
#include "export/csv_columns.h"
#include "model/record_lookup.h"
#include "model/tenths.h"

namespace rigbook {

namespace {

using C = CsvColumns;

// Writes a list of changes as rows that show the old value beside the new one. ChangesCsv passes
// the venue changes and then the unit changes to ChangeRows, which appends them all to one
// CsvText. A change says which record and field differ; the values are looked up in the two
// projects, so these must be the pair the changes were worked out from.
constexpr std::string_view kAdded = "added";
constexpr std::string_view kRemoved = "removed";
constexpr std::string_view kUnitRecord = "unit";

// By venue table, in the order of its enumeration.
constexpr std::array<std::string_view, 6> kVenueRecords = {
    "position", "circuit", "dimmer", "instrument", "focus-area", "comment",
};

// By venue field, in the order of its enumeration.
constexpr std::array<std::string_view, 19> kVenueColumns = {
    C::kName,   C::kLength, C::kHeight,       C::kToCenterline, C::kToPlaster, C::kPosition, C::kLocation,
    C::kOffset, C::kName,   C::kCapacity,     C::kName,         C::kWattage,   C::kStock,    C::kFrameSize,
    C::kName,   C::kHeight, C::kToCenterline, C::kToPlaster,    C::kText,
};

// By unit field, in field order.
constexpr std::array<std::string_view, kUnitFieldCount> kUnitColumns = {
    C::kPosition, C::kType,   C::kLocation,  C::kHangingMethod, C::kCircuit,     C::kCableRun,
    C::kDimmer,   C::kTwofer, C::kFocusArea, C::kColor,         C::kCommentCode, C::kSpare,
};

void AddVenueValue(CsvText& csv, const Project& project, const VenueChange& change) {
    // Called twice for each change, with the old and then the new project, so both cells are
    // formatted by the same rule.
    const StoredValue value = VenueValueOf(project, change.number, change.field);
    if (value.is_text) {
        csv.Add(value.text);
    } else if (HeldInTenths(change.field)) {
        csv.AddFeet(TenthsToFeet(value.number));
    } else {
        csv.Add(value.number);
    }
}

void AddUnitValue(CsvText& csv, const Unit& unit, UnitField field) {
    // The location is held in tenths and written as feet: 125 becomes 12.5. The other unit fields
    // are written as whole numbers.
    if (field == UnitField::kLocation) {
        csv.AddFeet(TenthsToFeet(unit.location));
    } else {
        csv.Add(unit.Field(field));
    }
}

// Keeps references to both projects, which must outlive it.
class ChangeRows {
public:
    ChangeRows(const Project& old_project, const Project& new_project)
        : old_(old_project), new_(new_project) {}

    void AddVenue(const VenueChange& change) {
        // The table and the field serve as unchecked indexes into the name arrays, so a new
        // enumerator needs its entry at the same place there.
        Start(kVenueRecords[static_cast<size_t>(TableOf(change.field))], change.number,
              kVenueColumns[static_cast<size_t>(change.field)]);
        AddVenueValue(csv_, old_, change);
        AddVenueValue(csv_, new_, change);
        csv_.EndRow();
    }

    void AddUnit(const UnitChange& change) {
        const Unit& was = UnitWithin(old_, change.unit);
        const Unit& is = UnitWithin(new_, change.unit);
        switch (change.kind) {
            case UnitChange::Kind::kAdded:
                Start(kUnitRecord, change.unit, kAdded);
                // The type's name is read from the project in which the unit hangs: the new one
                // here, the old one for a removed unit. The row reads unit,12,added,,NAME.
                csv_.Add("").Add(InstrumentTypeOf(new_, is.instrument_type).name).EndRow();
                return;
            case UnitChange::Kind::kRemoved:
                Start(kUnitRecord, change.unit, kRemoved);
                csv_.Add(InstrumentTypeOf(old_, was.instrument_type).name).Add("").EndRow();
                return;
            case UnitChange::Kind::kChanged: break;
        }
        // Position and location are compared here and lead the unit's rows; the other fields
        // follow in the order of change.fields.
        if (was.position != is.position) AddUnitField(change.unit, was, is, UnitField::kPosition);
        if (was.location != is.location) AddUnitField(change.unit, was, is, UnitField::kLocation);
        for (UnitField field : change.fields) AddUnitField(change.unit, was, is, field);
    }

    std::string Take() { return csv_.Take(); }

private:
    // Leaves the row open after three cells. The caller must add exactly two values and end the
    // row, or the cells no longer match the header.
    void Start(std::string_view record, int number, std::string_view field) {
        csv_.Add(record).Add(number).Add(field);
    }

    void AddUnitField(int number, const Unit& was, const Unit& is, UnitField field) {
        Start(kUnitRecord, number, kUnitColumns[static_cast<size_t>(field)]);
        AddUnitValue(csv_, was, field);
        AddUnitValue(csv_, is, field);
        csv_.EndRow();
    }

    const Project& old_;
    const Project& new_;
    // The header is written on construction, so a list without changes still gives a file with its
    // header row.
    CsvText csv_{{"record", "number", "field", "old", "new"}};
};

}  // namespace

std::string ChangesCsv(const Project& old_project, const Project& new_project,
                       const ProjectChanges& changes) {
    ChangeRows rows(old_project, new_project);
    for (const VenueChange& change : changes.venue) rows.AddVenue(change);
    for (const UnitChange& change : changes.units) rows.AddUnit(change);
    return rows.Take();
}

}  // namespace rigbook
