// One position's hanging list: the units in order along the position, their twofer notes, and the
// instruments, cables and twofers of the position.
#include "reports/hanging_list.h"

#include <array>

#include "model/cable_counts.h"
#include "model/inventory.h"
#include "model/loads.h"
#include "model/record_lookup.h"
#include "model/rounding.h"
#include "model/stage.h"
#include "model/tenths.h"
#include "reports/report_heading.h"
#include "text/number_text.h"
#include "ui/screen_labels.h"

namespace rigbook {

namespace {

constexpr std::string_view kTitle = "HANGING LIST - ";
constexpr std::string_view kColumnHeader =
    "UNIT NAME              LOCATION CIR 2FER COLOR CBL FOC DIM COMMENT";
constexpr std::string_view kLabelSeparator = ", ";
constexpr std::string_view kThreeferWithUnit = "THREEFER WITH UNIT - ";
constexpr std::string_view kTwoferReciprocalError = "TWOFER RECIPROCAL ERROR";
constexpr std::string_view kTwoferCircuitError = "TWOFER CIRCUIT ERROR";
constexpr std::string_view kInstrumentsOnThe = "INSTRUMENTS ON THE ";
constexpr std::string_view kTotalCablesOnThe = "TOTAL CABLES ON THE ";
constexpr std::string_view kTotalTwofersForThe = "TOTAL TWOFERS FOR THE ";
constexpr std::string_view kFeet = "FEET";

// Where the items of a unit's data line start.
constexpr int kUnitColumn = 1;
constexpr int kNameColumn = 6;
constexpr int kLetterColumn = 25;
constexpr int kDistanceColumn = 27;
constexpr int kCircuitColumn = 33;
constexpr int kTwoferColumn = 38;
constexpr int kColorColumn = 43;
constexpr int kCableColumn = 48;
constexpr int kFocusColumn = 52;
constexpr int kDimmerColumn = 56;
constexpr int kCommentColumn = 60;
// Where the items of its note line start.
constexpr int kLinkRemarkColumn = 1;
constexpr int kCircuitRemarkColumn = 30;
constexpr int kMethodColumn = 60;
// Where a summary line puts its count, its name or length, and "FEET"; the twofer total.
constexpr int kCountColumn = 5;
constexpr int kSummaryNameColumn = 15;
constexpr int kFeetColumn = 20;
constexpr int kTwoferTotalColumn = 60;

// The usual way a unit hangs goes without saying on the note line.
constexpr int kNormalHang = 0;
// The longest cable the summary counts: 60 steps of 5 feet. Longer runs are on no line of it.
constexpr int kLongestCountedCableClass = 60;

// A number as text with its leading blank or minus sign, without the trailing blank: " 7".
std::string SignedNumber(int number) {
    std::string text = NumberText(number);
    text.pop_back();
    return text;
}

// What one position's units add up to.
struct Tallies {
    TypeUseCounts types{};                                    // by instrument type code; 0 is not listed
    std::array<int, kLongestCountedCableClass + 1> cables{};  // by cable class; 0 is a run needing none
    int twofer_halves = 0;  // each unit whose partner names it back; a pair on the position counts twice

    void Add(const Unit& unit, const TwoferRemarks& remarks) {
        CountType(types, unit.instrument_type);
        CountCable(cables, unit.cable_run);
        if (remarks.reciprocal) ++twofer_halves;
    }
};

// Prints a unit's data line and its note line, leaving the note line to be ended.
void PrintUnit(PrintStream& out, const Project& project, int position, int unit_number,
               const TwoferRemarks& remarks) {
    const Unit& unit = UnitOf(project, unit_number);
    const PlaceOnPosition place = LocationOnPosition(position, TenthsToFeet(unit.location));
    out.Column(kUnitColumn).Number(unit_number);
    out.Column(kNameColumn).Text(InstrumentTypeOf(project, unit.instrument_type).name);
    out.Column(kLetterColumn).Text(std::string_view(&place.letter, 1));
    out.Column(kDistanceColumn).Number(place.distance);
    out.Column(kCircuitColumn).Number(unit.circuit);
    out.Column(kTwoferColumn).Number(unit.twofer);
    out.Column(kColorColumn).Number(unit.color);
    out.Column(kCableColumn).Number(unit.cable_run);
    out.Column(kFocusColumn).Number(unit.focus_area);
    out.Column(kDimmerColumn).Number(unit.dimmer);
    out.Column(kCommentColumn).Text(CommentTextOf(project, unit.comment)).LineEnd();

    const std::string_view method =
        unit.hanging_method == kNormalHang ? std::string_view() : HangingMethodName(unit.hanging_method);
    out.Column(kLinkRemarkColumn).Text(remarks.link);
    out.Column(kCircuitRemarkColumn).Text(remarks.circuit);
    out.Column(kMethodColumn).Text(method);
}

// A summary: an empty line, its title with the position label, an empty line, then one line for each
// counter that is not 0. A key pressed after a line ends the summary.
template <size_t N, typename WriteItem>
void PrintSummary(PrintOut& job, std::string_view title, std::string_view label,
                  const std::array<int, N>& counts, WriteItem write_item) {
    PrintStream& out = job.out();
    out.LineEnd();
    out.Text(title).Text(label).LineEnd();
    out.LineEnd();
    for (size_t i = 1; i < N; ++i) {
        if (counts[i] == 0) continue;
        out.Column(kCountColumn).Number(counts[i]).Column(kSummaryNameColumn);
        write_item(out, static_cast<int>(i));
        if (job.EndUnpagedLine()) break;
    }
}

void PrintSummaries(PrintOut& job, const Project& project, std::string_view label, const Tallies& tallies) {
    PrintSummary(job, kInstrumentsOnThe, label, tallies.types,
                 [&](PrintStream& out, int type) { out.Text(InstrumentTypeOf(project, type).name); });
    PrintSummary(job, kTotalCablesOnThe, label, tallies.cables, [](PrintStream& out, int cable_class) {
        out.Number(cable_class * kCableStep).Column(kFeetColumn).Text(kFeet);
    });
    // A pair hung here is counted from both its units, a unit whose partner hangs elsewhere only once.
    const double twofers = RoundHalfEven(tallies.twofer_halves / 2.0);
    job.out().Text(kTotalTwofersForThe).Text(label).Column(kTwoferTotalColumn).Number(twofers).LineEnd();
}

}  // namespace

bool PositionInUse(const Project& project, int position) {
    return PositionOf(project, position).length >= 1;
}

TwoferRemarks TwoferRemarksOf(const Project& project, int unit) {
    const TwoferLink link = TwoferLinkOf(project, unit);
    TwoferRemarks remarks;
    if (link.kind == TwoferLink::Kind::kNone) return remarks;
    if (link.partner_on_other_circuit) remarks.circuit = kTwoferCircuitError;
    switch (link.kind) {
        case TwoferLink::Kind::kNone: break;
        case TwoferLink::Kind::kReciprocal: remarks.reciprocal = true; break;
        case TwoferLink::Kind::kRing:
            remarks.link = std::string(kThreeferWithUnit) + SignedNumber(link.partners_partner);
            break;
        case TwoferLink::Kind::kBroken: remarks.link = kTwoferReciprocalError; break;
    }
    return remarks;
}

std::string PositionLabel(const Project& project, int position) {
    return PositionOf(project, position).name + std::string(kLabelSeparator) +
           std::string(ScreenLabels::kPosition) + " " + SignedNumber(position);
}

void PrintHangingList(PrintOut& job, const Project& project, int position, HangingDirection direction) {
    if (!PositionInUse(project, position)) return;
    const std::vector<int> units = UnitsInHangingOrder(project, position, direction);
    if (units.empty()) return;
    const std::string label = PositionLabel(project, position);
    job.SetHeading(std::string(kTitle) + label, kColumnHeader, &HangingListHeading);
    job.PrintHeading();
    Tallies tallies;
    for (int u : units) {
        const TwoferRemarks remarks = TwoferRemarksOf(project, u);
        PrintUnit(job.out(), project, position, u, remarks);
        tallies.Add(UnitOf(project, u), remarks);
        if (job.EndUnpagedLine()) break;
    }
    PrintSummaries(job, project, label, tallies);
    job.out().FormFeed();
}

}  // namespace rigbook
