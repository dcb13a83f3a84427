// Writing the tables as CSV.
#include "export/csv.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "export/csv_columns.h"
#include "model/circuit_lookup.h"
#include "model/inventory.h"
#include "model/loads.h"
#include "model/patch.h"
#include "model/record_lookup.h"
#include "model/stage.h"
#include "model/tenths.h"
#include "text/number_text.h"

namespace rigbook {

namespace {

// Builds each table as one CSV text in memory. The Add functions of CsvText all end in the one
// that takes a text, where the comma and the quoting are applied; EndRow closes the row and Take
// hands over the result. Each table function writes its header through the constructor, then walks
// its records from number 1, and all but DimmersCsv pass over records not in use. Nothing compares
// a row with its header, so cells must be added in the header's order.
constexpr std::string_view kRowEnd = "\r\n";
constexpr std::string_view kNeedsQuotes = ",\"\r\n";

// Circuit numbers one after the other, separated by blanks: "7 3 12".
std::string CircuitList(const std::vector<int16_t>& circuits) {
    std::string list;
    for (int circuit : circuits) {
        // Blanks do not call for quotes, so the list stays one plain cell.
        if (!list.empty()) list += ' ';
        list += std::to_string(circuit);
    }
    return list;
}

}  // namespace

CsvText::CsvText(std::initializer_list<std::string_view> header) {
    for (std::string_view name : header) Add(name);
    // Ends the header row, so that the first value added starts a new row without a comma.
    EndRow();
}

CsvText& CsvText::Add(std::string_view text) {
    // A flag decides about the comma, not the text so far: after an empty first cell the second
    // still needs one, as in ",5".
    if (!row_started_) {
        row_started_ = true;
    } else {
        text_ += ',';
    }
    text_ += CsvField(text);
    return *this;
}

CsvText& CsvText::Add(int number) {
    return Add(std::to_string(number));
}

CsvText& CsvText::AddFeet(double feet) {
    // to_chars ignores the locale, so the decimal mark is a point everywhere: 12 becomes "12.0".
    // It writes no terminating zero, which is why the length is taken from result.ptr.
    std::array<char, 32> digits{};
    auto result =
        std::to_chars(digits.data(), digits.data() + digits.size(), feet, std::chars_format::fixed, 1);
    return Add(std::string_view(digits.data(), result.ptr - digits.data()));
}

CsvText& CsvText::AddWord(std::string_view word) {
    return Add(BareWord(word));
}

void CsvText::EndRow() {
    // The last row gets its line end too.
    text_ += kRowEnd;
    row_started_ = false;
}

std::string CsvField(std::string_view text) {
    if (text.find_first_of(kNeedsQuotes) == std::string_view::npos) return std::string(text);
    std::string field = "\"";
    for (char c : text) {
        // A quote inside a quoted field is doubled: 6" x 9 becomes "6"" x 9".
        if (c == '"') field += '"';
        field += c;
    }
    field += '"';
    return field;
}

std::string UnitsCsv(const Project& project) {
    using C = CsvColumns;
    CsvText csv({C::kUnit, C::kPosition, C::kPositionName, C::kType, C::kTypeName, C::kLocation,
                 C::kDirection, C::kHangingMethod, C::kCircuit, C::kCableRun, C::kDimmer, C::kTwofer,
                 C::kFocusArea, C::kFocusName, C::kColor, C::kComment, C::kCommentCode, C::kSpare});
    for (int u = 1; u <= ExistingUnits(project); ++u) {
        const Unit& unit = project.units[u];
        // Unplaced units leave gaps in the numbering, so a row is identified by its unit cell and
        // not by its place in the file.
        if (!IsPlaced(unit)) continue;
        // The one stored number is split into a distance and a direction word, which fill two
        // columns.
        const PlaceOnPosition place = LocationOnPosition(unit.position, TenthsToFeet(unit.location));
        csv.Add(u).Add(unit.position).Add(PositionOf(project, unit.position).name);
        csv.Add(unit.instrument_type).Add(InstrumentTypeOf(project, unit.instrument_type).name);
        csv.AddFeet(place.distance).AddWord(place.label).Add(HangingMethodName(unit.hanging_method));
        csv.Add(unit.circuit).Add(unit.cable_run).Add(unit.dimmer).Add(unit.twofer);
        csv.Add(unit.focus_area).Add(FocusAreaOf(project, unit.focus_area).name).Add(unit.color);
        // The text is fetched only when there is one. The comment's number has its own column and
        // is written in either case.
        csv.Add(HasCommentText(project, unit.comment) ? CommentTextOf(project, unit.comment) : "");
        csv.Add(unit.comment).Add(unit.spare);
        csv.EndRow();
    }
    return csv.Take();
}

std::string PositionsCsv(const Project& project) {
    using C = CsvColumns;
    CsvText csv({C::kPosition, C::kName, C::kLength, C::kHeight, C::kToCenterline, C::kSide, C::kToPlaster,
                 C::kUpDown});
    for (int p = 1; p <= Project::kPositions; ++p) {
        // The length decides whether a position exists; an unused one is passed over before it is
        // loaded.
        if (project.positions[p].length == 0) continue;
        const LoadedPosition position = LoadPosition(project, p);
        csv.Add(p).Add(position.name).Add(position.length).AddFeet(position.height);
        csv.Add(position.side_distance).AddWord(position.side_label);
        csv.AddFeet(position.up_down_distance).AddWord(position.up_down_label);
        csv.EndRow();
    }
    return csv.Take();
}

std::string CircuitsCsv(const Project& project) {
    using C = CsvColumns;
    CsvText csv(
        {C::kCircuit, C::kPosition, C::kPositionName, C::kLocation, C::kDirection, C::kOffset, C::kLoad});
    // The patch is built once for the whole table and then read for each circuit.
    const Patch patch(project);
    for (int c = 1; c <= ExistingCircuits(project); ++c) {
        const LoadedCircuit circuit = LoadCircuit(project, c);
        // A circuit without a position is left out even when it carries a load.
        if (circuit.position == 0) continue;
        csv.Add(c).Add(circuit.position).Add(PositionOf(project, circuit.position).name);
        csv.AddFeet(circuit.place.distance).AddWord(circuit.place.label).Add(circuit.offset);
        csv.Add(patch.circuit(c).load);
        csv.EndRow();
    }
    return csv.Take();
}

std::string DimmersCsv(const Project& project) {
    using C = CsvColumns;
    CsvText csv({C::kDimmer, C::kName, C::kCapacity, C::kLoad, C::kCircuits, C::kStatus});
    const Patch patch(project);
    for (int d = 1; d <= ExistingDimmers(project); ++d) {
        const Dimmer& dimmer = project.dimmers[d];
        // Every existing dimmer gets a row, also one without a load.
        const DimmerPatch& patched = patch.dimmer(d);
        csv.Add(d).Add(dimmer.name).Add(dimmer.capacity).Add(patched.load).Add(CircuitList(patched.circuits));
        // The status is worked out from the same capacity and load that stand in the row, so the
        // cells agree.
        csv.Add(DimmerStatusText(DimmerStatusOf(dimmer.capacity, patched.load)));
        csv.EndRow();
    }
    return csv.Take();
}

std::string InstrumentsCsv(const Project& project) {
    using C = CsvColumns;
    CsvText csv(
        {C::kType, C::kName, C::kWattage, C::kStock, C::kFrameSize, C::kInUse, C::kAvailable, C::kRental});
    // The units are counted once for all types; the result is indexed by type number.
    const TypeUseCounts in_use = CountUnitsByType(project);
    for (int t = 1; t <= Project::kInstrumentTypes; ++t) {
        const InstrumentType& type = project.instrument_types[t];
        // A wattage of 0 marks a type as not in use, even if it has a name or a stock.
        if (type.wattage == 0) continue;
        // Weighs the units in use against the stock; the result fills the last two columns.
        const StockBalance balance = StockBalanceOf(in_use[t], type.stock);
        csv.Add(t).Add(type.name).Add(type.wattage).Add(type.stock).Add(type.frame_size);
        csv.Add(in_use[t]).Add(balance.available).Add(balance.rental);
        csv.EndRow();
    }
    return csv.Take();
}

std::string FocusAreasCsv(const Project& project) {
    using C = CsvColumns;
    CsvText csv({C::kFocusArea, C::kName, C::kHeight, C::kToCenterline, C::kSide, C::kToPlaster, C::kUpDown});
    for (int f = 1; f <= Project::kFocusAreas; ++f) {
        const FocusArea& area = project.focus_areas[f];
        // A named area is listed even when it is not in use, and one in use even without a name.
        if (!area.InUse() && area.name.empty()) continue;
        csv.Add(f).Add(area.name).Add(area.height);
        // The sign moves into the word: -12 is written as 12 with the label for that side. The
        // next line does the same for the distance up or down stage.
        csv.Add(std::abs(area.off_center)).AddWord(SideLabelOf(area.off_center));
        csv.Add(std::abs(area.up_down)).AddWord(UpDownLabelOf(area.up_down));
        csv.EndRow();
    }
    return csv.Take();
}

std::string CommentsCsv(const Project& project) {
    CsvText csv({CsvColumns::kComment, CsvColumns::kText});
    for (int c = 1; c <= Project::kComments; ++c) {
        // Numbers without a text are passed over, so a comment number used by units may have no
        // row here.
        if (project.comments[c].empty()) continue;
        csv.Add(c).Add(project.comments[c]);
        csv.EndRow();
    }
    return csv.Take();
}

}  // namespace rigbook
