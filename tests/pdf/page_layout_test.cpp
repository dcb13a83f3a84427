// The rules that set a job on paper: the type size and the way round of the sheet, the lines a sheet holds
// and how a long page goes on over sheets, and the footer.
#include "pdf/page_layout.h"

#include <gtest/gtest.h>

#include "pdf/pdf_canvas.h"
#include "pdf/print_out_pdf.h"

namespace rigbook::testing {
namespace {

TEST(PageLayoutTest, TheTypeIsTheLargestAtWhichTheWidestLineAnd66LinesFit) {
    // Letter is 612 x 792 pt, A4 595.28 x 841.89 pt; the text lies within 36 pt of every edge, and the
    // footer takes two lines below the text. DejaVu Sans Mono advances 0.60205 of its size.
    const struct {
        Paper paper;
        int widest;
        bool landscape;
        double type_size;
        int lines_per_sheet;
    } cases[] = {
        {Paper::kLetter, 79, false, 10, 70},  // 79 columns would take 11.35 pt, 68 lines 10.59
        {Paper::kLetter, 80, false, 10, 70},
        {Paper::kLetter, 0, false, 10, 70},           // a job with nothing on it
        {Paper::kLetter, 81, true, 540.0 / 68, 66},   // landscape: 68 lines in 540 pt
        {Paper::kLetter, 130, true, 540.0 / 68, 66},  // 130 columns would take 9.20 pt
        {Paper::kA4, 80, false, 10, 74},              // 769.89 pt of lines hold 76 at 10 pt
        {Paper::kA4, 130, true, 523.28 / 68, 66},
        {Paper::kLetter, 200, true, 7, 75},  // never below 7 pt: 540 pt then hold 77 lines
    };
    for (const auto& c : cases) {
        const std::string name = std::to_string(c.widest) + (c.paper == Paper::kA4 ? " on A4" : " on letter");
        const JobLayout layout = LayOutJob(c.paper, c.widest, kMonospacedAdvance);
        EXPECT_EQ(layout.landscape, c.landscape) << name;
        EXPECT_NEAR(layout.type_size, c.type_size, 0.001) << name;
        EXPECT_EQ(layout.lines_per_sheet, c.lines_per_sheet) << name;
        EXPECT_NEAR(layout.column_width, c.type_size * 1233 / 2048, 0.001) << name;
        EXPECT_LE(layout.page_width < layout.page_height, !c.landscape) << name;
    }
}

TEST(PageLayoutTest, APageLongerThanASheetHoldsGoesOnOverTheNextSheets) {
    const auto job = [](std::vector<int> pages, int width = 10) {
        std::string text;
        for (int lines : pages) {
            for (int i = 0; i < lines; ++i) text += std::string(static_cast<size_t>(width), 'X') + "\r\n";
            text += "\f\r\n";
        }
        return text;
    };
    const struct {
        const char* name;
        std::string job;
        std::vector<size_t> sheets;  // lines on each
    } cases[] = {
        {"a short page", job({10}), {10}},
        {"a page that fills a sheet", job({70}), {70}},
        {"one line more", job({71}), {70, 1}},
        {"a hanging list of many units, then a short page", job({150, 3}), {70, 70, 10, 3}},
        {"a wide job holds 66 lines a sheet", job({67}, 92), {66, 1}},
        {"an empty job still has its sheet", "", {0}},
    };
    for (const auto& c : cases) {
        const PdfPrintOut print_out{"TITLE", c.job};
        std::vector<size_t> sheets;
        for (const PdfSheet& sheet : PlanSheets({&print_out, 1}, Paper::kLetter))
            sheets.push_back(sheet.lines.size());
        EXPECT_EQ(sheets, c.sheets) << c.name;
    }
}

TEST(PageLayoutTest, TheFooterCutsTheTitlesAndKeepsThePageNumberWhole) {
    const struct {
        std::string_view project;
        std::string_view print_out;
        int columns;
        std::string footer;
    } cases[] = {
        {"A NO NAME PROJECT", "ALL POSITION DATA LISTING", 60,
         "A NO NAME PROJECT   ALL POSITION DATA LISTING   PAGE 1 OF 12"},
        {"A NO NAME PROJECT", "ALL POSITION DATA LISTING", 30, "A NO NAME PROJECT PAGE 1 OF 12"},
        {"A NO NAME PROJECT", "ALL POSITION DATA LISTING", 25, "A NO NAME PR PAGE 1 OF 12"},
        {"A NO NAME PROJECT", "UNITS", 32, "A NO NAME PROJECT   PAGE 1 OF 12"},
        {"A NO NAME PROJECT", "UNITS", 10, "PAGE 1 OF 12"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FooterLine(c.project, c.print_out, 1, 12, c.columns), c.footer) << c.columns;
    }
    EXPECT_EQ(LayOutJob(Paper::kLetter, 80, kMonospacedAdvance).footer_columns, 112);  // 540 pt at 8 pt
}

TEST(PageLayoutTest, PaperAndDatesAreReadAsTheyAreWritten) {
    EXPECT_EQ(PaperNamed("letter"), Paper::kLetter);
    EXPECT_EQ(PaperNamed("a4"), Paper::kA4);
    EXPECT_EQ(PaperNamed("A4"), std::nullopt);
    EXPECT_EQ(PaperNamed("legal"), std::nullopt);
    EXPECT_EQ(PdfDateOf("12-22-2026"), "2026-12-22T00:00:00");
    EXPECT_EQ(PdfDateOf("2026-12-22"), "");
    EXPECT_EQ(PdfDateOf("1X-22-2026"), "");
}

}  // namespace
}  // namespace rigbook::testing
