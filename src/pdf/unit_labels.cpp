// Label sheets: where each label lies, what fits on it, and its QR code as filled squares.
#include "pdf/unit_labels.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/record_lookup.h"
#include "model/stage.h"
#include "model/tenths.h"
#include "pdf/qr_code.h"
#include "text/number_text.h"

namespace rigbook {

namespace {

// Builds the text of a unit's label from the project and sets such labels in a grid on label
// sheets, each with its QR code at the right. The sheet table supplies the paper and grid, and the
// sizes of a label's parts are derived from its height. ColumnsOf and DrawLabel both take those
// sizes from the same calculation, so the character limits agree with the space that is drawn on.
// Printed lines are cut to these limits, while the QR code carries its text uncut. SetUnitLabels
// encodes and draws label by label and gives up the whole document if one code cannot be made.
struct NamedSheet {
    std::string_view word;
    LabelSheet sheet;
    LabelSheetLayout layout;
};

constexpr double kInch = kPointsPerInch;
constexpr double kMillimetre = kPointsPerMillimetre;
constexpr std::array<NamedSheet, 2> kSheets = {{
    {"letter-30",
     LabelSheet::kLetter30,
     {Paper::kLetter, 3, 10, 2.625 * kInch, 1 * kInch, 0.1875 * kInch, 0.5 * kInch, 2.75 * kInch, 1 * kInch}},
    {"a4-24",
     LabelSheet::kA4_24,
     {Paper::kA4, 3, 8, 70 * kMillimetre, 37 * kMillimetre, 0, 0, 70 * kMillimetre, 37 * kMillimetre}},
}};

// The parts of a label, against its height: the blank edge, the unit number's type, the small type and
// its line pitch. The QR code fills the label's height inside the edge, up to 0.9 in, which a phone reads
// easily and which leaves an A4 label room for its text.
constexpr double kEdge = 1.0 / 12;
constexpr double kLargeType = 0.25;
constexpr double kSmallType = 0.085;
constexpr double kSmallPitch = 1.15;
constexpr double kLargestCode = 0.9 * kInch;
// Blank modules around the code inside its square (the label's edge adds more).
constexpr int kQuietModules = 2;
// Matches the five lines UnitLabelTextOf makes; ColumnsOf lowers it if a label has less room.
constexpr int kSmallLines = 5;
constexpr double kBaseline = 0.8;
constexpr std::string_view kCodeTooLong = "a label's data is too long for a QR code";

constexpr std::string_view kUnitWord = "UNIT ";
constexpr std::string_view kPositionWord = "; POSITION ";
constexpr std::string_view kCircuitWord = "CIRCUIT ";
constexpr std::string_view kDimmerWord = "DIMMER ";
constexpr std::string_view kColorWord = "COLOR ";
constexpr std::string_view kFieldEnd = "; ";

// The number form without the blanks that keep it apart from its neighbours on a printed line: "12", "-2.5",
// ".5".
std::string Number(double value) {
    std::string text = NumberText(value);
    const size_t first = text.find_first_not_of(' ');
    const size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// Only trailing blanks go; a text of nothing but blanks becomes empty.
std::string Trimmed(std::string_view text) {
    const size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(0, last == std::string_view::npos ? 0 : last + 1));
}

const NamedSheet& Named(LabelSheet sheet) {
    // The result is dereferenced without a test for the end, so each LabelSheet value needs its
    // row in kSheets.
    return *std::find_if(kSheets.begin(), kSheets.end(),
                         [&](const NamedSheet& s) { return s.sheet == sheet; });
}

// A label's parts in points.
struct LabelParts {
    double edge;
    double code_side;
    double large;
    double small;
    double text_width;
};

LabelParts PartsOf(const LabelSheetLayout& layout) {
    LabelParts parts{};
    const double h = layout.label_height;
    parts.edge = h * kEdge;
    // A 72 pt high label has edges of 6 pt and a code of 60 pt. On the 37 mm label the height
    // would allow 87 pt, so the limit of 64.8 pt applies.
    parts.code_side = std::min(h - 2 * parts.edge, kLargestCode);
    parts.large = h * kLargeType;
    parts.small = h * kSmallType;
    // Three edges: left of the text, between text and code, and right of the code. For letter-30
    // that is 189 - 18 - 60 = 111 pt.
    parts.text_width = layout.label_width - 3 * parts.edge - parts.code_side;
    return parts;
}

// Rounds down, so a character that would only partly fit is not counted: 111 pt at 18 pt type
// takes 10.2 characters, so 10.
int Fitting(double width, double type_size) {
    return static_cast<int>(std::floor(width / (type_size * kMonospacedAdvance)));
}

std::string Cut(std::string_view text, int columns) {
    return std::string(text.substr(0, static_cast<size_t>(std::max(columns, 0))));
}

// The code's dark modules, one filled rectangle for each run along a row.
void DrawCode(PdfCanvas& canvas, const QrCode& code, double x, double y, double side) {
    // The quiet modules count on both sides: a code of 29 modules on a 60 pt side gets modules of
    // 60 / 33 = 1.82 pt.
    const double module = side / (code.size + 2 * kQuietModules);
    const double left = x + kQuietModules * module;
    const double top = y + kQuietModules * module;
    for (int row = 0; row < code.size; ++row) {
        for (int column = 0; column < code.size;) {
            if (!code.Dark(column, row)) {
                ++column;
                continue;
            }
            // Finds the first module past the run. Drawing the run as one rectangle leaves no
            // joints inside it, and the scan resumes at its end.
            int end = column;
            while (end < code.size && code.Dark(end, row)) ++end;
            canvas.Rectangle(left + column * module, top + row * module, (end - column) * module, module);
            column = end;
        }
    }
}

void DrawLabel(PdfCanvas& canvas, const UnitLabelText& label, const QrCode& code,
               const LabelSheetLayout& layout, const LabelColumns& columns, double x, double y) {
    const LabelParts parts = PartsOf(layout);
    const double text_x = x + parts.edge;
    double line_top = y + parts.edge;
    canvas.Text(Cut(label.unit, columns.large), text_x, line_top + kBaseline * parts.large, parts.large);
    line_top += parts.large;
    // Lines past the limit are dropped from the end, so the order of label.lines decides which
    // ones stay.
    const size_t lines = std::min(label.lines.size(), static_cast<size_t>(columns.lines));
    for (size_t i = 0; i < lines; ++i) {
        canvas.Text(Cut(label.lines[i], columns.small), text_x, line_top + kBaseline * parts.small,
                    parts.small);
        line_top += parts.small * kSmallPitch;
    }
    const double code_x = x + layout.label_width - parts.edge - parts.code_side;
    // Centred on the height, which matters where the code is smaller than the space inside the
    // edges: 20 pt above and below on a4-24, against the plain 6 pt edge on letter-30.
    const double code_y = y + (layout.label_height - parts.code_side) / 2;
    DrawCode(canvas, code, code_x, code_y, parts.code_side);
}

}  // namespace

UnitLabelText UnitLabelTextOf(const Project& project, int unit_number) {
    const Unit& unit = UnitOf(project, unit_number);
    const std::string& position = PositionOf(project, unit.position).name;
    // The location is stored in tenths of a foot and converted before the lookup, which gives a
    // side label and a distance to print.
    const PlaceOnPosition place = LocationOnPosition(unit.position, TenthsToFeet(unit.location));
    const std::string circuit = Number(unit.circuit);
    const std::string dimmer = Number(unit.dimmer);
    const std::string color = Number(unit.color);
    UnitLabelText label;
    label.unit = Number(unit_number);
    label.lines = {
        position,
        Trimmed(place.label) + " " + Number(place.distance),
        InstrumentTypeOf(project, unit.instrument_type).name,
        std::string(kCircuitWord) + circuit + " " + std::string(kDimmerWord) + dimmer,
        std::string(kColorWord) + color,
    };
    // Reads, for example, "UNIT 12; POSITION BRIDGE; CIRCUIT 5; DIMMER 8; COLOR 62". Longer names
    // make a denser code, with smaller modules in the same square.
    label.code = std::string(kUnitWord) + label.unit + std::string(kPositionWord) + position +
                 std::string(kFieldEnd) + std::string(kCircuitWord) + circuit + std::string(kFieldEnd) +
                 std::string(kDimmerWord) + dimmer + std::string(kFieldEnd) + std::string(kColorWord) + color;
    return label;
}

std::optional<LabelSheet> LabelSheetNamed(std::string_view word) {
    // The word must match exactly, capitals included.
    for (const NamedSheet& named : kSheets) {
        if (named.word == word) return named.sheet;
    }
    return std::nullopt;
}

std::string LabelSheetList() {
    std::string list;
    for (const NamedSheet& named : kSheets) {
        if (!list.empty()) list += ", ";
        list += named.word;
    }
    return list;
}

LabelSheetLayout LayoutOf(LabelSheet sheet) {
    return Named(sheet).layout;
}

LabelColumns ColumnsOf(LabelSheet sheet) {
    const LabelSheetLayout layout = LayoutOf(sheet);
    const LabelParts parts = PartsOf(layout);
    LabelColumns columns;
    columns.large = Fitting(parts.text_width, parts.large);
    columns.small = Fitting(parts.text_width, parts.small);
    const double room = layout.label_height - 2 * parts.edge - parts.large;
    columns.lines = std::min(kSmallLines, static_cast<int>(std::floor(room / (parts.small * kSmallPitch))));
    return columns;
}

PdfResult SetUnitLabels(std::span<const UnitLabelText> labels, LabelSheet sheet,
                        const PdfMetadata& metadata) {
    const LabelSheetLayout layout = LayoutOf(sheet);
    const LabelColumns columns = ColumnsOf(sheet);
    const PaperSize paper = PaperSizeOf(layout.paper);
    PdfCanvas canvas(paper.width, paper.height, metadata);
    const size_t per_sheet = static_cast<size_t>(layout.columns * layout.rows);
    // Opened before the loop, so that even an empty list of labels gives one sheet.
    canvas.StartSheet(paper.width, paper.height);
    for (size_t i = 0; i < labels.size(); ++i) {
        const std::optional<QrCode> code = EncodeQr(labels[i].code);
        // Labels already drawn are discarded with the canvas; the caller gets only the error,
        // never a partial document.
        if (!code) return {"", std::string(kCodeTooLong)};
        const size_t place = i % per_sheet;
        // The test for i > 0 keeps the first label on the sheet already open. With 30 to a sheet,
        // label index 30 is the first on the second sheet; StartSheet ends the one before.
        if (i > 0 && place == 0) canvas.StartSheet(paper.width, paper.height);
        // Labels fill a row from left to right, then the next row down: place 7 in three columns
        // is column 1, row 2, both counted from 0.
        const int column = static_cast<int>(place) % layout.columns;
        const int row = static_cast<int>(place) / layout.columns;
        // Steps by the pitch, not the label's size, because labels may have gaps between them: on
        // letter-30 the columns lie 2.75 in apart and the labels are 2.625 in wide.
        DrawLabel(canvas, labels[i], *code, layout, columns, layout.left + column * layout.column_pitch,
                  layout.top + row * layout.row_pitch);
    }
    PdfResult result;
    // Finish also ends the last sheet, which the loop leaves open.
    result.bytes = canvas.Finish();
    result.error = canvas.error();
    return result;
}

}  // namespace rigbook
