// The import of a CSV table, column by column as the entry screens take each field.
#include "export/table_import.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <map>
#include <optional>
#include <span>

#include "export/cell_values.h"
#include "export/csv_columns.h"
#include "export/csv_reader.h"
#include "model/limits.h"
#include "model/loads.h"
#include "model/record_lookup.h"
#include "model/stage.h"
#include "model/tenths.h"

namespace rigbook {

namespace {

using C = CsvColumns;

// The text is split into rows, the header is checked into a ColumnIndex, and each further row
// finds its record number and is written by the convert function of its table, cell by cell
// through RowCells. The writing goes to a copy of the project, while names, limits and references
// are checked against the project as it was before the import. Problems are gathered over all the
// rows; a single one keeps the copy from replacing the project. What differs between the tables
// stands in kTableRules, so the import itself has no branch for a certain table.
constexpr size_t kProblemsListed = 20;
constexpr std::string_view kAndMore = "AND ";
constexpr std::string_view kMore = " MORE";

constexpr std::string_view kNoHeader = "NO HEADER ROW";
constexpr std::string_view kNoSuchColumn = "NO SUCH COLUMN IN ";
constexpr std::string_view kColumnTwice = "COLUMN GIVEN TWICE";
constexpr std::string_view kKeyMissing = "COLUMN MISSING: EACH ROW NEEDS ITS NUMBER";
constexpr std::string_view kNeedsColumn = "NEEDS THE COLUMN ";
constexpr std::string_view kRowHas = "ROW HAS ";
constexpr std::string_view kFieldsHeaderHas = " FIELDS, THE HEADER ";
constexpr std::string_view kNotANumber = " IS NOT A NUMBER";
constexpr std::string_view kNoNumber = "NO NUMBER AND NO NAME";
constexpr std::string_view kAlsoOnLine = " IS ALSO ON LINE ";
constexpr std::string_view kNoneNamed = " IS NAMED ";
constexpr std::string_view kNo = "NO ";
constexpr std::string_view kNamesMoreThanOne = " NAMES MORE THAN ONE ";
constexpr std::string_view kIsNamed = " IS NAMED ";
constexpr std::string_view kHasNoName = " HAS NO NAME";
constexpr std::string_view kNot = ", NOT ";
constexpr std::string_view kNotInUse = " IS NOT IN USE";
constexpr std::string_view kNotAHangingMethod = " IS NOT A HANGING METHOD";
constexpr std::string_view kOnlyAtZero = " IS AT 0, NOT ";
constexpr std::string_view kOffPosition = " IS OFF POSITION ";
constexpr std::string_view kUpdated = " UPDATED, ";
constexpr std::string_view kAdded = " ADDED";
constexpr std::string_view kCleared = " CLEARED";
constexpr std::string_view kIgnored = "; IGNORED: ";
constexpr std::string_view kCut = "; CUT TO LENGTH: ";
constexpr std::string_view kListSeparator = ", ";
constexpr std::string_view kTitleEnd = ": ";

// The record words of the messages.
constexpr std::string_view kUnitWord = "UNIT";
constexpr std::string_view kPositionWord = "POSITION";
constexpr std::string_view kCircuitWord = "CIRCUIT";
constexpr std::string_view kDimmerWord = "DIMMER";
constexpr std::string_view kTypeWord = "INSTRUMENT TYPE";
constexpr std::string_view kFocusAreaWord = "FOCUS AREA";
constexpr std::string_view kCommentWord = "COMMENT";

// A key column picks the record and a value column is written to it. A computed column is accepted
// in the header and reported as ignored, but no convert function reads it.
enum class ColumnRole { kKey, kValue, kComputed };

struct ColumnSpec {
    std::string_view name;
    ColumnRole role = ColumnRole::kValue;
};

// Columns that only mean something together: a distance and the word that gives its sign.
struct ColumnPair {
    std::string_view first;
    std::string_view second;
};

// The cast to unsigned char is needed because toupper is undefined for the negative values a plain
// char can have.
std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// The records one column can name: by number, and by name among the records first to last.
struct RecordNames {
    std::string_view word;
    // With these defaults the range 1 to 0 is empty, so a table without names searches nothing and
    // never calls the null name_of.
    int first = 1;
    int last = 0;
    std::string_view (*name_of)(const Project& project, int number) = nullptr;
};

// Why a record a unit or a circuit refers to cannot be used; empty when it can.
using RecordCheck = std::string (*)(const Project& project, int number);

std::string NotInUse(std::string_view word, int number) {
    return std::string(word) + " " + std::to_string(number) + std::string(kNotInUse);
}

// Number 0 stands for no position and passes. SetWhole has checked the limits before it calls
// this, so the number is in the table's range here; the same holds for the dimmer and focus area
// checks.
std::string PositionInUse(const Project& project, int number) {
    return number == 0 || PositionOf(project, number).length > 0 ? "" : NotInUse(kPositionWord, number);
}
// The limit for a type is kHighestTypeCode and not the size of the type table, so the number is
// compared with kInstrumentTypes before the type is looked up.
std::string TypeInUse(const Project& project, int number) {
    // Type 0 is the unit without a type, as a new unit has (and as ZERO at the type prompt leaves it).
    if (number == 0 || (number <= Project::kInstrumentTypes && InstrumentTypeOf(project, number).wattage > 0))
        return "";
    return NotInUse(kTypeWord, number);
}
std::string DimmerInUse(const Project& project, int number) {
    return number == 0 || DimmerOf(project, number).capacity > 0 ? "" : NotInUse(kDimmerWord, number);
}
std::string FocusAreaInUse(const Project& project, int number) {
    return number == 0 || FocusAreaOf(project, number).InUse() ? "" : NotInUse(kFocusAreaWord, number);
}

constexpr RecordNames kPositionNames = {
    kPositionWord, 1, Project::kPositions,
    [](const Project& p, int n) -> std::string_view { return PositionOf(p, n).name; }};
constexpr RecordNames kTypeNames = {
    kTypeWord, 1, Project::kInstrumentTypes,
    [](const Project& p, int n) -> std::string_view { return InstrumentTypeOf(p, n).name; }};
constexpr RecordNames kFocusAreaNames = {
    kFocusAreaWord, 1, Project::kFocusAreas,
    [](const Project& p, int n) -> std::string_view { return FocusAreaOf(p, n).name; }};
// A unit's comment column shows the text only where the code has one (more than one character).
constexpr RecordNames kCommentTexts = {kCommentWord, 1, Project::kComments,
                                       [](const Project& p, int n) -> std::string_view {
                                           // A code without a text gets an empty name here, which
                                           // keeps it from being found by whatever it holds
                                           // instead.
                                           return HasCommentText(p, n) ? CommentTextOf(p, n) : "";
                                       }};

// The header of the file: where each column of the table stands.
class ColumnIndex {
public:
    // Nothing here means the file lacks the column, which the converters take as "leave the field
    // alone"; that is not the same as an empty cell.
    std::optional<size_t> Find(std::string_view column) const {
        auto found = columns_.find(column);
        if (found == columns_.end()) return std::nullopt;
        return found->second;
    }
    // Gives false for a column that is already there and keeps its first place, which is how
    // ReadHeader notices a column given twice.
    bool Add(std::string_view column, size_t at) { return columns_.emplace(std::string(column), at).second; }

private:
    // std::less<> lets Find search with a string_view without building a string for it.
    std::map<std::string, size_t, std::less<>> columns_;
};

// One row's cells by column, and the converters that write a cell into a field of the record: each keeps
// a value the record already holds as it stands (as GO ON keeps a field), and checks a new one as its
// prompt checks a typed answer.
class RowCells {
public:
    // All but the delimiter are held by reference, so the object must not outlive the row it is
    // made for. The two lists belong to the whole import and gather the entries of every row.
    RowCells(const ColumnIndex& index, const CsvRow& row, const Project& before, char delimiter,
             std::vector<ImportProblem>& problems, std::vector<std::string>& cut)
        : index_(index), row_(row), before_(before), delimiter_(delimiter), problems_(problems), cut_(cut) {}

    const Project& before() const { return before_; }
    int line() const { return row_.line; }

    // Gives nothing for a column the file lacks and for the name that found the record, and the
    // converters then keep the field. The index always lies within the row, because ReadRow turns
    // away a row with more or fewer fields than the header before it makes a RowCells.
    std::optional<std::string_view> Cell(std::string_view column) const {
        if (column == found_by_) return std::nullopt;
        std::optional<size_t> at = index_.Find(column);
        if (!at) return std::nullopt;
        return std::string_view(row_.fields[*at]);
    }

    // The row found its record by the name in this column: the name is no value to write.
    void FoundBy(std::string_view column) { found_by_ = column; }

    // Noting a problem does not stop the row: the converters that follow still run, so one row can
    // report several columns.
    void Problem(std::string_view column, std::string reason) {
        problems_.push_back({row_.line, std::string(column), std::move(reason)});
    }

    // A number cell, or nothing (and the problem noted).
    std::optional<AnswerNumber> Number(std::string_view column, std::string_view cell) {
        std::optional<AnswerNumber> number = NumberCell(cell, delimiter_);
        if (!number) Problem(column, std::string(TrimmedCell(cell)) + std::string(kNotANumber));
        return number;
    }

    // A whole number between the limits, and through the check where one is given.
    void Whole(std::string_view column, int16_t& field, int low, int high, RecordCheck check = nullptr) {
        std::optional<std::string_view> cell = Cell(column);
        if (!cell) return;
        std::optional<AnswerNumber> number = Number(column, *cell);
        if (number) SetWhole(column, *cell, *number, field, low, high, check);
    }

    // Feet with one decimal, stored in tenths.
    void Tenths(std::string_view column, int16_t& field, int low, int high) {
        std::optional<std::string_view> cell = Cell(column);
        if (!cell) return;
        std::optional<AnswerNumber> number = Number(column, *cell);
        // The comparison is made in tenths and comes before the limits: a cell of 12.5 gives 125,
        // and a field that holds 125 is left alone even if the limits would refuse it. The limits
        // themselves are in feet, so they are tested against the number and not against the
        // tenths.
        if (!number || RoundHalfEven(10 * number->raw) == field) return;
        if (Refused(column, *cell, number->whole, low, high)) return;
        field = FeetToTenths(number->decimal);
    }

    void Text(std::string_view column, std::string& field, int longest) {
        std::optional<std::string_view> cell = Cell(column);
        // The cell is compared as it stands, before it is cut or checked, so a stored text that
        // breaks today's rules still passes when the file gives it back unchanged.
        if (!cell || *cell == field) return;
        TextCell text = TextCellOf(*cell, longest);
        if (!text.problem.empty()) return Problem(column, text.problem);
        // The list is shared by all rows, so a column is named once however many of its cells were
        // cut.
        if (text.cut && std::find(cut_.begin(), cut_.end(), column) == cut_.end()) cut_.emplace_back(column);
        field = std::move(text.text);
    }

    // A distance on the stage plan and the word that gives its side: across the stage or up and down it,
    // whole feet or tenths.
    void StageDistance(std::string_view distance_column, std::string_view word_column, int16_t& field,
                       bool across, bool in_tenths) {
        std::optional<std::string_view> distance = Cell(distance_column);
        std::optional<std::string_view> word = Cell(word_column);
        // ReadHeader refuses a file with only one column of a pair, so this return means that the
        // file has neither and the distance stays as it is.
        if (!distance || !word) return;
        std::optional<int> sign = across ? SideSign(*word) : UpDownSign(*word);
        if (!sign) {
            return Problem(word_column, std::string(TrimmedCell(*word)) + " IS NOT " +
                                            (across ? "STAGE LEFT, STAGE CENTER OR STAGE RIGHT"
                                                    : "DOWNSTAGE, ON PLASTER OR UPSTAGE"));
        }
        // The limits apply to the distance as the cell gives it, before the sign: the word alone
        // says on which side it lies.
        SignedDistance(distance_column, *distance, *word, *sign, field, in_tenths, 0,
                       EntryLimits::kFarthestOnStage);
    }

    // A place along the position a unit or a circuit hangs on, in tenths of a foot, with the direction word
    // of the position's class. Across the stage a new place must lie on the position.
    void Place(int16_t& field, int position_number) {
        std::optional<std::string_view> distance = Cell(C::kLocation);
        std::optional<std::string_view> word = Cell(C::kDirection);
        if (!distance || !word) return;
        // Which words are valid, and their signs, depend on the position. The caller passes the
        // record's position after Reference has run, so a unit moved in the same row is judged by
        // its new position.
        std::optional<int> sign = PlaceSign(position_number, *word);
        if (!sign) return Problem(C::kDirection, PlaceWordProblem(position_number, *word));
        const LoadedPosition position = LoadPosition(before_, position_number);
        const bool along = PositionClass(position_number) != PositionKind::kAcrossStage;
        // Kept for two uses below: to see whether SignedDistance wrote anything, and to put the
        // old place back if the new one is refused.
        const int16_t was = field;
        // Along a position the distance runs from 0 to its length. Across the stage it is measured
        // to either side, so only the widest limit applies here and the position's own ends are
        // tested below.
        SignedDistance(C::kLocation, *distance, *word, *sign, field, true, 0,
                       along ? position.length : EntryLimits::kFarthestOnStage);
        // An equal field means that the place did not change or was already refused, so an old
        // place off the position is kept and no second problem is noted. Position 0 has no ends to
        // test.
        if (field == was || along || position_number < 1) return;
        // The test is in whole feet, so a place may pass an end by a fraction. With a centerline
        // of -20 and a length of 40 the position reaches from -20 to 20: 204 tenths round to 20
        // and are taken, 206 round to 21 and are refused.
        const double feet = RoundHalfEven(TenthsToFeet(field));
        if (feet < position.centerline || feet > position.centerline + position.length) {
            // SignedDistance has already written the new place, so it has to be taken back.
            field = was;
            Problem(C::kLocation, std::string(TrimmedCell(*distance)) + " " +
                                      std::string(TrimmedCell(*word)) + std::string(kOffPosition) +
                                      std::to_string(position_number));
        }
    }

    void HangingMethod(int16_t& field) {
        std::optional<std::string_view> cell = Cell(C::kHangingMethod);
        if (!cell) return;
        // The word is tried first and its code is written without a limit check; only a cell that
        // is no such word is read as a number and goes through the limits.
        if (std::optional<int> code = HangingMethodCode(*cell)) {
            field = static_cast<int16_t>(*code);
            return;
        }
        std::optional<AnswerNumber> number = NumberCell(*cell, delimiter_);
        if (!number) {
            return Problem(C::kHangingMethod,
                           std::string(TrimmedCell(*cell)) + std::string(kNotAHangingMethod));
        }
        SetWhole(C::kHangingMethod, *cell, *number, field, 0, EntryLimits::kHighestHangingMethod, nullptr);
    }

    // A record a unit or a circuit refers to, by its number, or by its name where the number is left empty.
    // A number and a name given together must name the same record.
    void Reference(std::string_view number_column, std::string_view name_column, int16_t& field, int low,
                   int high, const RecordNames& names, RecordCheck check) {
        std::optional<std::string_view> number_cell = Cell(number_column);
        std::optional<std::string_view> name_cell = Cell(name_column);
        const bool named = name_cell && !TrimmedCell(*name_cell).empty();
        // A number decides alone and the name beside it is only compared. With no number the name
        // is looked up. With both empty the reference becomes 0, but only if the file has the
        // number column: an empty name column by itself leaves the field alone.
        if (number_cell && !TrimmedCell(*number_cell).empty()) {
            std::optional<AnswerNumber> number = Number(number_column, *number_cell);
            if (!number) return;
            // A number outside the limits skips the name comparison, so its name is not looked up
            // and SetWhole reports the limit instead. The comparison comes before SetWhole, so a
            // wrong name is reported even when the number is the one the record already holds.
            if (named && number->whole >= low && number->whole <= high &&
                !SameName(*name_cell, names.name_of(before_, number->integer))) {
                return Problem(name_column, std::string(names.word) + " " + std::to_string(number->integer) +
                                                NameIsShown(names.name_of(before_, number->integer)) +
                                                std::string(kNot) + std::string(TrimmedCell(*name_cell)));
            }
            SetWhole(number_column, *number_cell, *number, field, low, high, check);
        } else if (named) {
            std::optional<int> found = Lookup(name_column, *name_cell, names);
            // The record found by name goes through the same limits and check as a typed number,
            // so naming a record that is not in use is refused unless the field already refers to
            // it.
            if (found) SetWhole(name_column, *name_cell, AnswerNumberOf(*found), field, low, high, check);
        } else if (number_cell) {
            // Zero is what an emptied reference is stored as, and the checks in this file let it
            // pass.
            SetWhole(number_column, *number_cell, AnswerNumberOf(0), field, low, high, check);
        }
    }

    // The record a name finds among the records of the table.
    std::optional<int> Lookup(std::string_view column, std::string_view name, const RecordNames& names) {
        // The search goes on after the first match to find a second one. If positions 2 and 7
        // share a name, 2 is found first and 7 makes the name unusable, since choosing either
        // would be a guess. Both failures are noted here, so callers only have to stop when they
        // get nothing.
        std::optional<int> found;
        // The names are those from before the import: a name that an earlier row of the same file
        // gives to a record does not find it yet.
        for (int n = names.first; n <= names.last; ++n) {
            if (!SameName(name, names.name_of(before_, n))) continue;
            if (found) {
                Problem(column, std::string(TrimmedCell(name)) + std::string(kNamesMoreThanOne) +
                                    std::string(names.word));
                return std::nullopt;
            }
            found = n;
        }
        if (!found) {
            Problem(column, std::string(kNo) + std::string(names.word) + std::string(kNoneNamed) +
                                std::string(TrimmedCell(name)));
        }
        return found;
    }

private:
    // Gives the middle of a message such as "POSITION 3 IS NAMED BALCONY, NOT BOX BOOM", or
    // "POSITION 3 HAS NO NAME, NOT BOX BOOM" where the stored name is blank.
    static std::string NameIsShown(std::string_view name) {
        if (TrimmedCell(name).empty()) return std::string(kHasNoName);
        return std::string(kIsNamed) + std::string(name);
    }

    // True means that the problem is already noted and the caller must return without writing the
    // field.
    bool Refused(std::string_view column, std::string_view cell, double whole, int low, int high) {
        std::string problem = LimitProblem(cell, whole, low, high);
        if (problem.empty()) return false;
        Problem(column, std::move(problem));
        return true;
    }

    void SetWhole(std::string_view column, std::string_view cell, const AnswerNumber& number, int16_t& field,
                  int low, int high, RecordCheck check) {
        // A value the record already holds passes before any check. A unit patched to a dimmer
        // whose capacity has since become 0 keeps it when its row is read back, while a unit newly
        // patched to that dimmer is refused.
        if (number.whole == field) return;
        // The limits have to come before the check, which uses the number to look up a record.
        if (Refused(column, cell, number.whole, low, high)) return;
        if (check) {
            std::string problem = check(before_, number.integer);
            if (!problem.empty()) return Problem(column, std::move(problem));
        }
        field = number.integer;
    }

    void SignedDistance(std::string_view column, std::string_view cell, std::string_view word, int sign,
                        int16_t& field, bool in_tenths, int low, int high) {
        std::optional<AnswerNumber> number = Number(column, cell);
        if (!number) return;
        // The sign is put on after the rounding, so 12.5 with a sign of -1 gives -125 in tenths
        // and can be compared with the stored field. As in SetWhole, an equal value ends the work
        // before the limits.
        const double exact = sign * (in_tenths ? RoundHalfEven(10 * number->raw) : number->whole);
        if (exact == field) return;
        if (sign == 0 && number->whole != 0) {
            return Problem(column, std::string(TrimmedCell(word)) + std::string(kOnlyAtZero) +
                                       std::string(TrimmedCell(cell)));
        }
        if (Refused(column, cell, number->whole, low, high)) return;
        // Tenths are made from the signed decimal feet, whole feet from the signed integer. The
        // limits have been tested on the unsigned number by now.
        field =
            in_tenths ? FeetToTenths(sign * number->decimal) : static_cast<int16_t>(sign * number->integer);
    }

    const ColumnIndex& index_;
    const CsvRow& row_;
    const Project& before_;
    char delimiter_;
    std::vector<ImportProblem>& problems_;
    std::vector<std::string>& cut_;
    // Points to the key_name of the table's rules, which are constants, so the view stays valid.
    std::string_view found_by_;
};

// How one table is read: its columns, its record numbers, and how a row becomes its record.
struct TableRules {
    // Used in the messages for the table as a whole, while record names a single row's record.
    std::string_view title;   // "UNITS"
    std::string_view record;  // "UNIT"
    // The key column must come first: ReadHeader, ReadRow and RecordNumber all take
    // columns.front() as the key.
    std::span<const ColumnSpec> columns;
    // ReadHeader refuses a file that has one column of a pair without the other.
    std::span<const ColumnPair> pairs;
    std::string_view key_name;  // the name column that finds a record when its number is left empty
    RecordNames names;          // the names it finds
    // The end of the sweep that clears records when the import replaces the table. It can lie
    // beyond the highest number a row may give.
    int last_record = 0;        // the table's own end
    // The highest number a row may give: what the screen reaches, or a record that is already there.
    int (*highest)(const Project& project) = nullptr;
    // Decides how existence is told: with a count, records 1 to the count exist, whatever they
    // hold; without one, in_use is asked. A table therefore needs one of the two, and in_use may
    // be null only where a count is set.
    int16_t Project::*count = nullptr;  // the count of circuits, dimmers or units; none for the rest
    // Whether a record of a table without a count holds something (is in use).
    bool (*in_use)(const Project& project, int number) = nullptr;
    // Called once for each record number, with the project to write to. It reports through the
    // cells and returns nothing, so a refused cell does not keep the other cells from being
    // written to the copy.
    void (*convert)(RowCells& cells, Project& project, int number) = nullptr;
    void (*clear)(Project& project, int number) = nullptr;
    // Compares one record before and after the import, which tells a changed record from a row
    // that only repeats what was there.
    bool (*same)(const Project& a, const Project& b, int number) = nullptr;
};

// The member pointer is a template argument, so each table gets a plain function whose address
// fits in TableRules. The record type needs an operator== that covers every field, or a change in
// a field left out would not be counted as an update.
template <auto Table>
bool SameRecord(const Project& a, const Project& b, int number) {
    return (a.*Table)[number] == (b.*Table)[number];
}
// Puts the record back to its default value, which for a comment is an empty string.
template <auto Table>
void ClearRecord(Project& project, int number) {
    (project.*Table)[number] = {};
}

// Units.
constexpr ColumnSpec kUnitColumns[] = {
    {C::kUnit, ColumnRole::kKey},
    {C::kPosition},
    {C::kPositionName},
    {C::kType},
    {C::kTypeName},
    {C::kLocation},
    {C::kDirection},
    {C::kHangingMethod},
    {C::kCircuit},
    {C::kCableRun},
    {C::kDimmer},
    {C::kTwofer},
    {C::kFocusArea},
    {C::kFocusName},
    {C::kColor},
    {C::kComment},
    {C::kCommentCode},
    {C::kSpare},
};
// Units and circuits share this pair, as both have a place along a position.
constexpr ColumnPair kPlacePair[] = {{C::kLocation, C::kDirection}};

// The position must be converted before the place, because Place reads unit.position to choose the
// direction words and the ends. If the position is refused, unit.position keeps its old value and
// the place is judged by that one.
void ConvertUnit(RowCells& cells, Project& project, int number) {
    Unit& unit = project.units[number];
    const Project& before = cells.before();
    cells.Reference(C::kPosition, C::kPositionName, unit.position, 0, Project::kPositions, kPositionNames,
                    &PositionInUse);
    cells.Reference(C::kType, C::kTypeName, unit.instrument_type, 0, EntryLimits::kHighestTypeCode,
                    kTypeNames, &TypeInUse);
    cells.Place(unit.location, unit.position);
    cells.HangingMethod(unit.hanging_method);
    // The limit is the circuit count before the import, so new circuits have to be imported before
    // the units that name them. The same goes for dimmers, positions, types and focus areas.
    cells.Whole(C::kCircuit, unit.circuit, 0, before.circuit_count);
    cells.Whole(C::kCableRun, unit.cable_run, 0, EntryLimits::kLongestCableRun);
    cells.Whole(C::kDimmer, unit.dimmer, 0, before.dimmer_count, &DimmerInUse);
    cells.Whole(C::kTwofer, unit.twofer, 0, EntryLimits::kHighestTwofer);
    cells.Reference(C::kFocusArea, C::kFocusName, unit.focus_area, 0, Project::kFocusAreas, kFocusAreaNames,
                    &FocusAreaInUse);
    cells.Whole(C::kColor, unit.color, 0, EntryLimits::kHighestColor);
    // There is no check here: a code within the limits is taken even if no comment text exists for
    // it.
    cells.Reference(C::kCommentCode, C::kComment, unit.comment, 0, Project::kComments, kCommentTexts,
                    nullptr);
    // No screen sets the spare field: any number it can hold.
    cells.Whole(C::kSpare, unit.spare, INT16_MIN, INT16_MAX);
}

// Positions.
constexpr ColumnSpec kPositionColumns[] = {
    {C::kPosition, ColumnRole::kKey},
    {C::kName},
    {C::kLength},
    {C::kHeight},
    {C::kToCenterline},
    {C::kSide},
    {C::kToPlaster},
    {C::kUpDown},
};
// Positions and focus areas share these pairs. A distance without its word would have no sign, and
// a word without a distance nothing to apply to.
constexpr ColumnPair kStagePairs[] = {{C::kToCenterline, C::kSide}, {C::kToPlaster, C::kUpDown}};

// The units of length differ by field: length and the distance to the centerline are whole feet,
// height and the distance to plaster are tenths. The two flags of StageDistance say this, first
// whether it runs across the stage, then whether it is in tenths.
void ConvertPosition(RowCells& cells, Project& project, int number) {
    Position& position = project.positions[number];
    cells.Text(C::kName, position.name, Position::kNameLength);
    // The length also marks a position as in use, so units and circuits can refer to a new
    // position only in an import that follows this one.
    cells.Whole(C::kLength, position.length, EntryLimits::kShortestPosition, EntryLimits::kLongestPosition);
    cells.Tenths(C::kHeight, position.height, 0, EntryLimits::kHighestPosition);
    cells.StageDistance(C::kToCenterline, C::kSide, position.to_centerline, true, false);
    cells.StageDistance(C::kToPlaster, C::kUpDown, position.to_plaster, false, true);
}

// Circuits.
constexpr ColumnSpec kCircuitColumns[] = {
    {C::kCircuit, ColumnRole::kKey},
    {C::kPosition},
    {C::kPositionName},
    {C::kLocation},
    {C::kDirection},
    {C::kOffset},
    {C::kLoad, ColumnRole::kComputed},
};

// As with a unit, the position is converted first because Place depends on it. The LOAD column is
// accepted in the file but not read.
void ConvertCircuit(RowCells& cells, Project& project, int number) {
    Circuit& circuit = project.circuits[number];
    cells.Reference(C::kPosition, C::kPositionName, circuit.position, 0, Project::kPositions, kPositionNames,
                    &PositionInUse);
    cells.Place(circuit.location, circuit.position);
    cells.Whole(C::kOffset, circuit.offset, 0, EntryLimits::kLongestCircuitOffset);
}

// Dimmers.
constexpr ColumnSpec kDimmerColumns[] = {
    {C::kDimmer, ColumnRole::kKey},
    {C::kName},
    {C::kCapacity},
    {C::kLoad, ColumnRole::kComputed},
    {C::kCircuits, ColumnRole::kComputed},
    {C::kStatus, ColumnRole::kComputed},
};

// Load, circuits and status are not read. A capacity above 0 is what makes a dimmer one that units
// can be patched to.
void ConvertDimmer(RowCells& cells, Project& project, int number) {
    Dimmer& dimmer = project.dimmers[number];
    cells.Text(C::kName, dimmer.name, Dimmer::kNameLength);
    cells.Whole(C::kCapacity, dimmer.capacity, 0, EntryLimits::kLargestDimmerCapacity);
}

// Instrument types.
constexpr ColumnSpec kInstrumentColumns[] = {
    {C::kType, ColumnRole::kKey},
    {C::kName},
    {C::kWattage},
    {C::kStock},
    {C::kFrameSize},
    {C::kInUse, ColumnRole::kComputed},
    {C::kAvailable, ColumnRole::kComputed},
    {C::kRental, ColumnRole::kComputed},
};

// The wattage marks a type as in use, both for counting added records and for units that refer to
// it. A type given without one gets its name stored but cannot be named by a unit yet.
void ConvertInstrument(RowCells& cells, Project& project, int number) {
    InstrumentType& type = project.instrument_types[number];
    cells.Text(C::kName, type.name, InstrumentType::kNameLength);
    cells.Whole(C::kWattage, type.wattage, EntryLimits::kSmallestWattage, EntryLimits::kLargestWattage);
    cells.Whole(C::kStock, type.stock, 0, EntryLimits::kLargestStock);
    cells.Whole(C::kFrameSize, type.frame_size, 0, EntryLimits::kLargestFrameSize);
}

// Focus areas.
constexpr ColumnSpec kFocusAreaColumns[] = {
    {C::kFocusArea, ColumnRole::kKey},
    {C::kName},
    {C::kHeight},
    {C::kToCenterline},
    {C::kSide},
    {C::kToPlaster},
    {C::kUpDown},
};

// All distances here are whole feet, the height and the distance to plaster too, unlike those of a
// position. The TO CENTERLINE column is stored in off_center.
void ConvertFocusArea(RowCells& cells, Project& project, int number) {
    FocusArea& area = project.focus_areas[number];
    cells.Text(C::kName, area.name, FocusArea::kNameLength);
    cells.Whole(C::kHeight, area.height, 0, EntryLimits::kHighestFocus);
    cells.StageDistance(C::kToCenterline, C::kSide, area.off_center, true, false);
    cells.StageDistance(C::kToPlaster, C::kUpDown, area.up_down, false, false);
}

// Comments.
constexpr ColumnSpec kCommentColumns[] = {{C::kComment, ColumnRole::kKey}, {C::kText}};

// A comment is a plain string, so its text is the whole record and an empty one counts as not in
// use.
void ConvertComment(RowCells& cells, Project& project, int number) {
    cells.Text(C::kText, project.comments[number], Project::kCommentLength);
}

// RulesOf uses the CsvTable value as an index, so the entries must stand in the order of that
// enum, and a new table needs its entry at the matching place. The values are given by position,
// so a field added to TableRules has to be filled in at the same place in each entry.
constexpr std::array<TableRules, 7> kTableRules = {{
    {"UNITS",
     kUnitWord,
     kUnitColumns,
     kPlacePair,
     {},
     {},
     Project::kUnits,
     [](const Project&) { return Project::kUnits; },
     &Project::unit_count,
     nullptr,
     &ConvertUnit,
     &ClearRecord<&Project::units>,
     &SameRecord<&Project::units>},
    {"POSITIONS", kPositionWord, kPositionColumns, kStagePairs, C::kName, kPositionNames, Project::kPositions,
     [](const Project&) { return Project::kPositions; }, nullptr,
     [](const Project& p, int n) { return p.positions[n].length != 0; }, &ConvertPosition,
     &ClearRecord<&Project::positions>, &SameRecord<&Project::positions>},
    {"CIRCUITS",
     kCircuitWord,
     kCircuitColumns,
     kPlacePair,
     {},
     {},
     Project::kCircuits,
     [](const Project&) { return Project::kCircuits; },
     &Project::circuit_count,
     nullptr,
     &ConvertCircuit,
     &ClearRecord<&Project::circuits>,
     &SameRecord<&Project::circuits>},
    // The dimmer screen reaches dimmers 1 to 200; one above them is taken only where it is there already.
    {"DIMMERS",
     kDimmerWord,
     kDimmerColumns,
     {},
     {},
     {},
     Project::kDimmers,
     [](const Project& p) { return std::max<int>(Project::kDimmersOnScreen, ExistingDimmers(p)); },
     &Project::dimmer_count,
     nullptr,
     &ConvertDimmer,
     &ClearRecord<&Project::dimmers>,
     &SameRecord<&Project::dimmers>},
    {"INSTRUMENTS",
     kTypeWord,
     kInstrumentColumns,
     {},
     C::kName,
     kTypeNames,
     Project::kInstrumentTypes,
     [](const Project&) { return Project::kInstrumentTypes; },
     nullptr,
     [](const Project& p, int n) { return p.instrument_types[n].wattage != 0; },
     &ConvertInstrument,
     &ClearRecord<&Project::instrument_types>,
     &SameRecord<&Project::instrument_types>},
    {"FOCUS AREAS", kFocusAreaWord, kFocusAreaColumns, kStagePairs, C::kName, kFocusAreaNames,
     Project::kFocusAreas, [](const Project&) { return Project::kFocusAreas; }, nullptr,
     [](const Project& p, int n) { return p.focus_areas[n].InUse(); }, &ConvertFocusArea,
     &ClearRecord<&Project::focus_areas>, &SameRecord<&Project::focus_areas>},
    {"COMMENTS",
     kCommentWord,
     kCommentColumns,
     {},
     {},
     {},
     Project::kComments,
     [](const Project&) { return Project::kComments; },
     nullptr,
     [](const Project& p, int n) { return !p.comments[n].empty(); },
     &ConvertComment,
     &ClearRecord<&Project::comments>,
     &SameRecord<&Project::comments>},
}};

const TableRules& RulesOf(CsvTable table) {
    return kTableRules[static_cast<size_t>(table)];
}

// The import of one file into one table.
class TableImport {
public:
    // The copy starts equal to the project, so columns the file lacks and records without a row
    // keep their values. The project and the options are held by reference and must outlive the
    // import.
    TableImport(const TableRules& rules, const Project& before, const ImportOptions& options)
        : rules_(rules), before_(before), after_(before), options_(options) {}

    // Text that is no CSV, a file without rows and a bad header each end the import at once, since
    // the rows could not be understood after them. A bad row does not: the rest are still read, so
    // the user gets the problems of the whole file together. The outcome is moved out at the end,
    // so an import runs once.
    ImportOutcome Run(std::string_view text) {
        CsvRead read = ReadCsv(text, options_.delimiter);
        if (!read.problem.empty()) {
            Problem(read.problem_line, "", read.problem);
            return std::move(outcome_);
        }
        if (read.rows.empty()) {
            Problem(1, "", std::string(kNoHeader));
            return std::move(outcome_);
        }
        if (!ReadHeader(read.rows.front())) return std::move(outcome_);
        for (size_t r = 1; r < read.rows.size(); ++r) ReadRow(read.rows[r]);
        // The counts and the clearing are worked out only for an import that will be kept; with
        // problems they stay at their starting values.
        if (outcome_.problems.empty()) Finish();
        return std::move(outcome_);
    }

    const Project& after() const { return after_; }

private:
    void Problem(int line, std::string_view column, std::string reason) {
        outcome_.problems.push_back({line, std::string(column), std::move(reason)});
    }

    // In a table with a count an empty record inside the count exists too. Elsewhere a record
    // exists only if in_use finds something in it.
    bool Exists(const Project& project, int number) const {
        if (rules_.count) return number <= project.*rules_.count;
        return rules_.in_use(project, number);
    }

    bool ReadHeader(const CsvRow& header) {
        columns_ = header.fields.size();
        for (size_t at = 0; at < header.fields.size(); ++at) {
            // Names are compared trimmed and in upper case, so " dimmer" finds DIMMER.
            const std::string name = Upper(TrimmedCell(header.fields[at]));
            auto spec = std::find_if(rules_.columns.begin(), rules_.columns.end(),
                                     [&](const ColumnSpec& c) { return c.name == name; });
            if (spec == rules_.columns.end()) {
                // An unknown column is a problem and not skipped, so a misspelt heading cannot
                // silently leave its values out.
                Problem(header.line, name, std::string(kNoSuchColumn) + std::string(rules_.title));
            } else if (!index_.Add(name, at)) {
                Problem(header.line, name, std::string(kColumnTwice));
            } else if (spec->role == ColumnRole::kComputed) {
                // The exported tables hold these columns, so refusing them would keep an exported
                // file from being read back.
                outcome_.ignored.push_back(name);
            }
        }
        const std::string_view key = rules_.columns.front().name;
        // A table with a key_name can do without the number column, as its rows may find their
        // records by name. The other tables need the number.
        if (!index_.Find(key) && (rules_.key_name.empty() || !index_.Find(rules_.key_name))) {
            Problem(header.line, key, std::string(kKeyMissing));
        }
        for (const ColumnPair& pair : rules_.pairs) {
            const bool first = index_.Find(pair.first).has_value();
            const bool second = index_.Find(pair.second).has_value();
            if (first && !second)
                Problem(header.line, pair.first, std::string(kNeedsColumn) + std::string(pair.second));
            if (second && !first)
                Problem(header.line, pair.second, std::string(kNeedsColumn) + std::string(pair.first));
        }
        // Run comes here only without problems, so an empty list means that the header is good.
        return outcome_.problems.empty();
    }

    void ReadRow(const CsvRow& row) {
        // This must come before any cell is read, because Cell uses the header's column places as
        // indexes into the row.
        if (row.fields.size() != columns_) {
            Problem(row.line, "",
                    std::string(kRowHas) + std::to_string(row.fields.size()) + std::string(kFieldsHeaderHas) +
                        std::to_string(columns_));
            return;
        }
        RowCells cells(index_, row, before_, options_.delimiter, outcome_.problems, outcome_.cut);
        std::optional<int> number = RecordNumber(cells);
        if (!number) return;
        const std::string_view key = rules_.columns.front().name;
        // emplace keeps the first row's line when the number is already there, and that line goes
        // into the message. Two rows can also meet through a number in one and a name in the
        // other, since both are turned into the number first.
        auto [seen, first_time] = lines_.emplace(*number, row.line);
        if (!first_time) {
            cells.Problem(key, std::string(rules_.record) + " " + std::to_string(*number) +
                                   std::string(kAlsoOnLine) + std::to_string(seen->second));
            return;
        }
        // The record is listed before it is converted, so a later row for the same number is
        // reported even if this one had a refused cell.
        rules_.convert(cells, after_, *number);
    }

    // The record a row writes: its number, or the record its name finds.
    std::optional<int> RecordNumber(RowCells& cells) {
        const std::string_view key = rules_.columns.front().name;
        std::optional<std::string_view> number_cell = cells.Cell(key);
        // A number takes precedence over a name. The name is then an ordinary value, so a row with
        // number 3 and a new name renames record 3.
        if (number_cell && !TrimmedCell(*number_cell).empty()) {
            std::optional<AnswerNumber> number = cells.Number(key, *number_cell);
            if (!number) return std::nullopt;
            // Records are numbered from 1, so 0 is refused here although it is allowed in a
            // reference. The upper end is asked of the project before the import.
            std::string problem = LimitProblem(*number_cell, number->whole, 1, rules_.highest(before_));
            if (!problem.empty()) {
                cells.Problem(key, std::move(problem));
                return std::nullopt;
            }
            return number->integer;
        }
        std::optional<std::string_view> name_cell =
            rules_.key_name.empty() ? std::nullopt : cells.Cell(rules_.key_name);
        if (!name_cell || TrimmedCell(*name_cell).empty()) {
            cells.Problem(key, std::string(kNoNumber));
            return std::nullopt;
        }
        std::optional<int> found = cells.Lookup(rules_.key_name, *name_cell, rules_.names);
        // Without this the convert function would see the name as a value and write the cell's
        // spelling over the stored name.
        if (found) cells.FoundBy(rules_.key_name);
        return found;
    }

    void Finish() {
        int highest = 0;
        for (const auto& [number, line] : lines_) {
            highest = std::max(highest, number);
            if (!Exists(before_, number)) {
                // In a table with a count, a row past the count adds a record even if the row is
                // empty, because the count grows to take it in. In the other tables a row that
                // leaves an unused record unchanged adds nothing.
                if (rules_.count || !rules_.same(before_, after_, number)) ++outcome_.added;
            } else if (!rules_.same(before_, after_, number)) {
                ++outcome_.updated;
            }
        }
        // Each record without a row is cleared, up to the end of the table and not just the count,
        // so nothing stale is left above it. A file with only a header therefore empties the
        // table.
        if (options_.replace) {
            for (int n = 1; n <= rules_.last_record; ++n) {
                if (lines_.contains(n)) continue;
                // Only records that existed are counted as cleared, though the ones that did not
                // are reset as well.
                if (Exists(before_, n) && n <= LastExisting()) ++outcome_.cleared;
                rules_.clear(after_, n);
            }
        }
        if (rules_.count) {
            int16_t& count = after_.*rules_.count;
            // With a count of 40 and rows up to 12, replacing sets the count to 12, while a plain
            // import leaves it at 40. A row for 44 raises it to 44 either way, and records 41 to
            // 43 then exist without having had a row.
            count = static_cast<int16_t>(options_.replace ? highest : std::max<int>(count, highest));
        }
    }

    int LastExisting() const { return rules_.count ? before_.*rules_.count : rules_.last_record; }

    const TableRules& rules_;
    const Project& before_;
    Project after_;
    const ImportOptions& options_;
    ColumnIndex index_;
    // The number of fields in the header, which each row has to match.
    size_t columns_ = 0;
    std::map<int, int> lines_;  // the record numbers written, with the line that wrote each
    ImportOutcome outcome_;
};

std::string JoinedList(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) {
        if (!list.empty()) list += kListSeparator;
        list += name;
    }
    return list;
}

}  // namespace

// All or nothing: the project is written only after a run without problems, and otherwise stays as
// it was. The caller learns which from the problems in the outcome.
ImportOutcome ImportCsv(Project& project, CsvTable table, std::string_view text,
                        const ImportOptions& options) {
    TableImport import(RulesOf(table), project, options);
    ImportOutcome outcome = import.Run(text);
    if (outcome.problems.empty()) project = import.after();
    return outcome;
}

// One line for each problem, such as "rig.csv:12: DIMMER: " and the reason; the column is left out
// where the problem concerns the row or the file. The list stops at kProblemsListed: 25 problems
// give 20 lines and then "AND 5 MORE".
std::string ImportProblemList(std::string_view file, const std::vector<ImportProblem>& problems) {
    std::string list;
    for (size_t i = 0; i < problems.size() && i < kProblemsListed; ++i) {
        const ImportProblem& problem = problems[i];
        list += std::string(file) + ":" + std::to_string(problem.line) + ": ";
        if (!problem.column.empty()) list += problem.column + ": ";
        list += problem.reason + "\n";
    }
    if (problems.size() > kProblemsListed) {
        list += std::string(kAndMore) + std::to_string(problems.size() - kProblemsListed) +
                std::string(kMore) + "\n";
    }
    return list;
}

// Gives, for example, "CIRCUITS: 3 UPDATED, 2 ADDED, 1 CLEARED; IGNORED: LOAD". The cleared count
// appears only when replacing, even if it is 0, and the two lists only when they hold a column.
std::string ImportSummary(CsvTable table, const ImportOutcome& outcome, bool replace) {
    std::string line = std::string(RulesOf(table).title) + std::string(kTitleEnd) +
                       std::to_string(outcome.updated) + std::string(kUpdated) +
                       std::to_string(outcome.added) + std::string(kAdded);
    if (replace)
        line += std::string(kListSeparator) + std::to_string(outcome.cleared) + std::string(kCleared);
    if (!outcome.ignored.empty()) line += std::string(kIgnored) + JoinedList(outcome.ignored);
    if (!outcome.cut.empty()) line += std::string(kCut) + JoinedList(outcome.cut);
    return line;
}

}  // namespace rigbook
