// Label sheets: where the labels lie on the two standard sheets, and a label's texts cut to its room,
// never run into the next label or its QR code.
#include "pdf/unit_labels.h"

#include <gtest/gtest.h>

#include "pdf/pdf_reading.h"
#include "support/disk_fixtures.h"
#include "support/scripted_session.h"

namespace rigbook::testing {
namespace {

TEST(UnitLabelsTest, TheSheetsAreTheStandardAddressLabelSheets) {
    const LabelSheetLayout letter = LayoutOf(LabelSheet::kLetter30);
    EXPECT_EQ(letter.paper, Paper::kLetter);
    EXPECT_EQ(letter.columns * letter.rows, 30);
    // 2.625 x 1 in, 0.5 in from the top, 0.1875 in from the left, 2.75 in from column to column.
    EXPECT_DOUBLE_EQ(letter.label_width, 189);
    EXPECT_DOUBLE_EQ(letter.label_height, 72);
    EXPECT_DOUBLE_EQ(letter.top, 36);
    EXPECT_DOUBLE_EQ(letter.left, 13.5);
    EXPECT_DOUBLE_EQ(letter.column_pitch, 198);
    EXPECT_DOUBLE_EQ(letter.row_pitch, 72);
    const LabelSheetLayout a4 = LayoutOf(LabelSheet::kA4_24);
    EXPECT_EQ(a4.paper, Paper::kA4);
    EXPECT_EQ(a4.columns * a4.rows, 24);
    // 70 x 37 mm side by side, without margins.
    EXPECT_NEAR(a4.label_width, 198.425, 0.001);
    EXPECT_NEAR(a4.label_height, 104.882, 0.001);
    EXPECT_EQ(a4.left + a4.top, 0);
    EXPECT_EQ(LabelSheetNamed("letter-30"), LabelSheet::kLetter30);
    EXPECT_EQ(LabelSheetNamed("a4-24"), LabelSheet::kA4_24);
    EXPECT_EQ(LabelSheetNamed("a4"), std::nullopt);
}

TEST(UnitLabelsTest, TextsTooLongForTheLabelAreCutNeverOverprinted) {
    SKIP_WITHOUT_TOOLS("pdftotext");
    ScriptedSession directory;
    const std::string long_name(60, 'N');
    for (LabelSheet sheet : {LabelSheet::kLetter30, LabelSheet::kA4_24}) {
        const LabelSheetLayout layout = LayoutOf(sheet);
        const LabelColumns columns = ColumnsOf(sheet);
        const int per_sheet = layout.columns * layout.rows;
        std::vector<UnitLabelText> labels;
        for (int u = 1; u <= per_sheet + 1; ++u) {
            labels.push_back({std::to_string(u),
                              {long_name, "LINE 2", "LINE 3", "LINE 4", "LINE 5", "LINE 6"},
                              "UNIT " + std::to_string(u)});
        }
        const PdfResult pdf = SetUnitLabels(labels, sheet, {"A NO NAME PROJECT", "12-22-2026"});
        ASSERT_EQ(pdf.error, "");
        const std::filesystem::path path = directory.directory() / "labels.pdf";
        WriteText(path, pdf.bytes);
        const std::vector<ReadPage> pages = ReadBackWords(path);
        ASSERT_EQ(pages.size(), 2u);
        // Every sheet's first label: the number, the name cut to the text column, the lines under it.
        for (const ReadPage& page : pages) {
            std::vector<std::string> first_label;
            for (const ReadWord& word : page.words) {
                if (word.x_max < layout.left + layout.label_width &&
                    word.y_max < layout.top + layout.label_height) {
                    first_label.push_back(word.text);
                    // Inside the label, left of its code.
                    EXPECT_GE(word.x_min, layout.left) << word.text;
                    EXPECT_LE(word.x_max, layout.left + layout.label_width - layout.label_height / 2)
                        << word.text;
                }
            }
            ASSERT_GE(first_label.size(), 2u);
            EXPECT_EQ(first_label[1], std::string(static_cast<size_t>(columns.small), 'N'));
        }
        EXPECT_EQ(pages[1].words.front().text, std::to_string(per_sheet + 1));
        // Five small lines fit under the number; a sixth is not printed over the label below.
        EXPECT_EQ(columns.lines, 5);
        size_t line_6 = 0;
        for (const ReadWord& word : pages[0].words) line_6 += word.text == "6";
        EXPECT_EQ(line_6, 1u) << "only unit 6's number";
    }
}

}  // namespace
}  // namespace rigbook::testing
