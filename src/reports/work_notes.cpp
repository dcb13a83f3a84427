// The work notes between two versions of a show.
#include "reports/work_notes.h"

#include <array>
#include <cstdlib>
#include <vector>

#include "model/record_lookup.h"
#include "model/stage.h"
#include "model/tenths.h"
#include "reports/hanging_list.h"
#include "reports/report_heading.h"
#include "text/number_text.h"
#include "text/print_stream.h"
#include "ui/banner.h"

namespace rigbook {

namespace {

constexpr std::string_view kChangesFrom = "CHANGES FROM ";
constexpr std::string_view kTo = " TO ";
constexpr std::string_view kNoChanges = "NO CHANGES";
constexpr std::string_view kArrow = "->";
constexpr std::string_view kUnit = "UNIT";
constexpr std::string_view kAdded = "ADDED";
constexpr std::string_view kRemoved = "REMOVED";
constexpr std::string_view kMoved = "MOVED";
constexpr std::string_view kUnitsAdded = "UNITS ADDED";
constexpr std::string_view kChanged = "CHANGED";

// The records and fields as the notes name them.
constexpr std::string_view kPosition = "POSITION";
constexpr std::string_view kCircuit = "CIRCUIT";
constexpr std::string_view kDimmer = "DIMMER";
constexpr std::string_view kInstrument = "INSTRUMENT";
constexpr std::string_view kFocusArea = "FOCUS AREA";
constexpr std::string_view kComment = "COMMENT";
constexpr std::string_view kName = "NAME";
constexpr std::string_view kHeight = "HEIGHT";
constexpr std::string_view kColor = "COLOR";

constexpr std::string_view kPlainLineEnd = "\n";
constexpr std::string_view kPrintedLineEnd = "\r\n";
constexpr int kPageLines = 50;
// Where an item that does not fit on its line goes on the next: under the first item after "UNIT  12 ".
constexpr int kContinuationColumn = 11;

struct VenueWords {
    std::string_view record;
    std::string_view field;
};

// By venue field, in the order of its enumeration.
constexpr std::array<VenueWords, 19> kVenueWords = {{
    {kPosition, kName},           {kPosition, "LENGTH"},       {kPosition, kHeight},
    {kPosition, "TO CENTERLINE"}, {kPosition, "TO PLASTER"},   {kCircuit, kPosition},
    {kCircuit, "LOCATION"},       {kCircuit, "OFFSET"},        {kDimmer, kName},
    {kDimmer, "CAPACITY"},        {kInstrument, kName},        {kInstrument, "WATTAGE"},
    {kInstrument, "STOCK"},       {kInstrument, "FRAME SIZE"}, {kFocusArea, kName},
    {kFocusArea, kHeight},        {kFocusArea, "OFF CENTER"},  {kFocusArea, "UP/DOWN"},
    {kComment, "TEXT"},
}};

// By unit field, in field order; position and location are told by MOVED.
constexpr std::array<std::string_view, kUnitFieldCount> kUnitFieldWords = {
    "", "TYPE", "", "HANGING", kCircuit, "CABLE", kDimmer, "TWOFER", "FOCUS", kColor, kComment, "SPARE",
};

// Every value starts and ends with a blank, as a number in the number form does (or with its minus sign),
// so that values and words can follow one another directly.
std::string TextValue(std::string_view text) {
    return " " + std::string(text) + " ";
}

// A distance across the stage as the listings print it: " 12 STAGE RIGHT ".
std::string SideValue(double across) {
    return NumberText(std::abs(across)) + std::string(SideLabelOf(across));
}

std::string UpDownValue(double up_down) {
    return NumberText(std::abs(up_down)) + std::string(UpDownLabelOf(up_down));
}

// A place along a position as the hanging lists show it: the letter, then the distance ("R  5.5 ").
std::string PlaceText(int position, int tenths) {
    const PlaceOnPosition place = LocationOnPosition(position, TenthsToFeet(tenths));
    return std::string(1, place.letter) + " " + NumberText(place.distance);
}

std::string VenueValue(const Project& project, const VenueChange& change) {
    const int n = change.number;
    switch (change.field) {
        case VenueField::kPositionName: return TextValue(LoadPosition(project, n).name);
        case VenueField::kPositionLength: return NumberText(LoadPosition(project, n).length);
        case VenueField::kPositionHeight: return NumberText(LoadPosition(project, n).height);
        case VenueField::kPositionToCenterline: return SideValue(LoadPosition(project, n).centerline);
        case VenueField::kPositionToPlaster: return UpDownValue(LoadPosition(project, n).plaster);
        case VenueField::kCircuitPosition: {
            const int position = CircuitWithin(project, n).position;
            return TextValue(LoadPosition(project, position).name);
        }
        case VenueField::kCircuitLocation: {
            const Circuit& circuit = CircuitWithin(project, n);
            return " " + PlaceText(circuit.position, circuit.location);
        }
        case VenueField::kCircuitOffset: return NumberText(CircuitWithin(project, n).offset);
        case VenueField::kDimmerName: return TextValue(DimmerWithin(project, n).name);
        case VenueField::kDimmerCapacity: return NumberText(DimmerWithin(project, n).capacity);
        case VenueField::kInstrumentName: return TextValue(InstrumentTypeOf(project, n).name);
        case VenueField::kInstrumentWattage: return NumberText(InstrumentTypeOf(project, n).wattage);
        case VenueField::kInstrumentStock: return NumberText(InstrumentTypeOf(project, n).stock);
        case VenueField::kInstrumentFrameSize: return NumberText(InstrumentTypeOf(project, n).frame_size);
        case VenueField::kFocusAreaName: return TextValue(FocusAreaOf(project, n).name);
        case VenueField::kFocusAreaHeight: return NumberText(FocusAreaOf(project, n).height);
        case VenueField::kFocusAreaOffCenter: return SideValue(FocusAreaOf(project, n).off_center);
        case VenueField::kFocusAreaUpDown: return UpDownValue(FocusAreaOf(project, n).up_down);
        case VenueField::kCommentText: return TextValue(CommentTextOf(project, n));
    }
    return "";
}

std::string UnitValue(const Project& project, const Unit& unit, UnitField field) {
    switch (field) {
        case UnitField::kInstrumentType:
            return TextValue(InstrumentTypeOf(project, unit.instrument_type).name);
        case UnitField::kHangingMethod: return TextValue(HangingMethodName(unit.hanging_method));
        case UnitField::kFocusArea: return TextValue(FocusAreaOf(project, unit.focus_area).name);
        case UnitField::kComment: return TextValue(CommentTextOf(project, unit.comment));
        default: return NumberText(unit.Field(field));
    }
}

// "old -> new", each value with its blanks.
std::string Change(const std::string& old_value, const std::string& new_value) {
    return old_value + std::string(kArrow) + new_value;
}

// Where a unit hangs, for MOVED: " 1ST ELECTRIC L  8 ".
std::string HungAt(const Project& project, const Unit& unit) {
    return TextValue(LoadPosition(project, unit.position).name) + PlaceText(unit.position, unit.location);
}

// What a unit is, for ADDED and REMOVED: its type, place, circuit, dimmer and colour.
std::vector<std::string> Description(std::string_view word, const Project& project, const Unit& unit) {
    return {
        std::string(word) + TextValue(InstrumentTypeOf(project, unit.instrument_type).name),
        PlaceText(unit.position, unit.location),
        std::string(kCircuit) + NumberText(unit.circuit),
        std::string(kDimmer) + NumberText(unit.dimmer),
        std::string(kColor) + NumberText(unit.color),
    };
}

// The items of a unit's line after "UNIT  12 ".
std::vector<std::string> UnitItems(const Project& old_project, const Project& new_project,
                                   const UnitChange& change) {
    const Unit& was = UnitWithin(old_project, change.unit);
    const Unit& is = UnitWithin(new_project, change.unit);
    switch (change.kind) {
        case UnitChange::Kind::kAdded: return Description(kAdded, new_project, is);
        case UnitChange::Kind::kRemoved: return Description(kRemoved, old_project, was);
        case UnitChange::Kind::kChanged: break;
    }
    std::vector<std::string> items;
    if (change.moved) {
        items.push_back(std::string(kMoved) + Change(HungAt(old_project, was), HungAt(new_project, is)));
    }
    for (UnitField field : change.fields) {
        items.push_back(std::string(kUnitFieldWords[static_cast<size_t>(field)]) +
                        Change(UnitValue(old_project, was, field), UnitValue(new_project, is, field)));
    }
    return items;
}

// Line ends of the layout, counted so that the page can be filled.
class NotesSink : public PrintSink {
public:
    explicit NotesSink(std::string_view line_end) : line_end_(line_end) {}
    void Put(char c) override { text_ += c; }
    void PutRun(std::string_view text) override { text_ += text; }
    void PutBlanks(int count) override { text_.append(static_cast<size_t>(count), ' '); }
    void EndLine() override {
        text_ += line_end_;
        ++lines_;
    }
    int lines() const { return lines_; }
    std::string& text() { return text_; }

private:
    std::string_view line_end_;
    std::string text_;
    int lines_ = 0;
};

// The notes as lines of items: the heading before the first line of every page, and for printed notes a
// new page after 50 lines.
class NotesPages {
public:
    NotesPages(const Project& project, std::string title, NotesLayout layout)
        : project_(project),
          title_(std::move(title)),
          printed_(layout == NotesLayout::kPrinted),
          sink_(printed_ ? kPrintedLineEnd : kPlainLineEnd) {}

    // A line of items one blank apart; an item that does not fit goes on under the continuation column.
    void Line(const std::vector<std::string>& items) {
        StartLine();
        for (const std::string& item : items) {
            if (out_.column() > 0) {
                if (out_.column() + 1 + static_cast<int>(item.size()) > out_.width()) {
                    out_.LineEnd().Column(kContinuationColumn);
                } else {
                    out_.Text(" ");
                }
            }
            out_.Text(item);
        }
        out_.LineEnd();
    }
    void BlankLine() { Line({}); }

    std::string Finish() {
        if (page_start_ < 0) PrintHeading();
        if (printed_) out_.FormFeed();
        return std::move(sink_.text());
    }

private:
    void StartLine() {
        if (printed_ && page_start_ >= 0 && sink_.lines() - page_start_ >= kPageLines) {
            out_.FormFeed();
            page_start_ = -1;
        }
        if (page_start_ < 0) PrintHeading();
    }

    void PrintHeading() {
        ReportHeading(out_, project_, BuildBanner(), title_, "");
        page_start_ = sink_.lines();
    }

    const Project& project_;
    std::string title_;
    bool printed_;
    NotesSink sink_;
    PrintStream out_{sink_};
    int page_start_ = -1;  // the lines printed when the page's heading was done; -1 before it
};

// The position a group of units is listed under, named from the new project unless the position is gone
// from it.
std::string GroupLabel(const Project& old_project, const Project& new_project, int position) {
    return PositionLabel(PositionInUse(new_project, position) ? new_project : old_project, position);
}

}  // namespace

std::string WorkNotes(const Project& old_project, const Project& new_project, const ProjectChanges& changes,
                      std::string_view old_name, std::string_view new_name, NotesLayout layout) {
    NotesPages pages(
        new_project,
        std::string(kChangesFrom) + std::string(old_name) + std::string(kTo) + std::string(new_name), layout);
    if (changes.empty()) {
        pages.Line({std::string(kNoChanges)});
        return pages.Finish();
    }
    for (const VenueChange& change : changes.venue) {
        const VenueWords& words = kVenueWords[static_cast<size_t>(change.field)];
        pages.Line({std::string(words.record), NumberText(change.number), std::string(words.field),
                    Change(VenueValue(old_project, change), VenueValue(new_project, change))});
    }
    int group = -1;
    for (const UnitChange& change : changes.units) {
        if (change.position != group) {
            group = change.position;
            pages.BlankLine();
            pages.Line({GroupLabel(old_project, new_project, group)});
        }
        std::vector<std::string> items = {std::string(kUnit), NumberText(change.unit)};
        for (std::string& item : UnitItems(old_project, new_project, change))
            items.push_back(std::move(item));
        pages.Line(items);
    }
    const UnitChangeCounts counts = CountUnitChanges(changes);
    pages.BlankLine();
    pages.Line({std::string(kUnitsAdded) + NumberText(counts.added),
                std::string(kRemoved) + NumberText(counts.removed),
                std::string(kMoved) + NumberText(counts.moved),
                std::string(kChanged) + NumberText(counts.changed)});
    return pages.Finish();
}

}  // namespace rigbook
