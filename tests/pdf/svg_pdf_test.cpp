// The PDF of an SVG picture: one page of the size asked for with its fonts embedded, and a picture that
// cannot be read refused with the reason.
#include "pdf/svg_pdf.h"

#include <gtest/gtest.h>

#include "plot/svg_check.h"

namespace rigbook::testing {
namespace {

TEST(SvgPdfTest, ThePictureBecomesOnePageOfTheSheetsSizeWithItsFontsEmbedded) {
    const std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"420mm\" height=\"297mm\" viewBox=\"0 0 1190.55 "
        "841.89\" font-family=\"DejaVu Sans\">\n"
        " <rect x=\"18\" y=\"18\" width=\"1154.55\" height=\"805.89\" fill=\"none\" stroke=\"#000000\"/>\n"
        " <text x=\"100\" y=\"100\" font-size=\"12\">1ST ELECTRIC</text>\n"
        " <text x=\"100\" y=\"120\" font-size=\"12\" font-weight=\"bold\">207</text>\n"
        "</svg>\n";
    SvgPdf pdf = PdfOfSvg(svg, 420 / 25.4 * 72, 297 / 25.4 * 72);
    ASSERT_EQ(pdf.error, "");
    EXPECT_EQ(pdf.pdf.rfind("%PDF-", 0), 0u);
    EXPECT_EQ(PdfCheckFailure(pdf.pdf, "a3_page", 1190.55, 841.89), "");
}

TEST(SvgPdfTest, APictureThatCannotBeReadIsRefusedWithItsReason) {
    for (const char* svg : {"", "<svg", "not a picture at all"}) {
        SvgPdf pdf = PdfOfSvg(svg, 100, 100);
        EXPECT_EQ(pdf.pdf, "") << svg;
        EXPECT_EQ(pdf.error.rfind("the picture cannot be read: ", 0), 0u) << svg << ": " << pdf.error;
    }
}

}  // namespace
}  // namespace rigbook::testing
