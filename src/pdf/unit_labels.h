// Unit labels on a standard sheet of address labels: one label for each unit, its number large, what the
// crew needs to hang and patch it, and a QR code that a phone reads back as the same data.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/project.h"
#include "pdf/page_layout.h"
#include "pdf/pdf_canvas.h"
#include "pdf/print_out_pdf.h"

namespace rigbook {

enum class LabelSheet {
    kLetter30,  // US Letter, 3 x 10 labels of 2.625 x 1 in
    kA4_24,     // A4, 3 x 8 labels of 70 x 37 mm
};

// "letter-30" or "a4-24"; nothing for another word.
std::optional<LabelSheet> LabelSheetNamed(std::string_view word);
// The sheet names, for messages and help.
std::string LabelSheetList();

// Where the labels lie on a sheet, in points from its top left corner.
struct LabelSheetLayout {
    Paper paper = Paper::kLetter;
    int columns = 0;
    int rows = 0;
    double label_width = 0;
    double label_height = 0;
    double left = 0;  // the first label's corner
    double top = 0;
    double column_pitch = 0;  // from one label's left edge to the next one's
    double row_pitch = 0;
};
LabelSheetLayout LayoutOf(LabelSheet sheet);

// The texts of one label, each already written as it is to be read.
struct UnitLabelText {
    std::string unit;                // the unit number, printed large
    std::vector<std::string> lines;  // the lines under it, top to bottom
    std::string code;                // the QR code's text
};

// The label of a unit: its number; its position's name, its place there, its instrument type, circuit,
// dimmer and colour; and the code "UNIT n; POSITION name; CIRCUIT c; DIMMER d; COLOR k".
UnitLabelText UnitLabelTextOf(const Project& project, int unit_number);

// The texts of the labels' lines that fit, cut where a label has no more room: how many characters of
// the monospaced type a label's text column holds in its large and its small type.
struct LabelColumns {
    int large = 0;
    int small = 0;
    int lines = 0;  // small lines under the number
};
LabelColumns ColumnsOf(LabelSheet sheet);

// The labels in order, row by row over as many sheets as they fill. Fails (with the reason) only when cairo
// or the font does, or a code does not fit in any QR code.
PdfResult SetUnitLabels(std::span<const UnitLabelText> labels, LabelSheet sheet, const PdfMetadata& metadata);

}  // namespace rigbook
