// Setting print-outs on PDF sheets.
#include "pdf/print_out_pdf.h"

#include <algorithm>

#include "model/project.h"
#include "pdf/pdf_canvas.h"

namespace rigbook {

namespace {

// The baseline of a line lies this far down its line, in type sizes: capitals then sit inside the line.
constexpr double kBaseline = 0.8;

void SetSheet(PdfCanvas& canvas, const PdfSheet& sheet, const std::string& footer) {
    const JobLayout& layout = sheet.layout;
    for (size_t i = 0; i < sheet.lines.size(); ++i) {
        // The first line of 10 pt type has its baseline at 36 + 0.8 * 10 = 44 pt from the top of
        // the sheet.
        const double baseline = kPageMargin + (static_cast<double>(i) + kBaseline) * layout.type_size;
        canvas.Text(sheet.lines[i], kPageMargin, baseline, layout.type_size);
    }
    // Counted from the lines a sheet can hold, not those it has, so the footer stays at one height
    // on short sheets too. With 66 lines, 0 to 65 are text, 66 is empty and 67 is the footer.
    const int footer_line = layout.lines_per_sheet + kFooterLines - 1;
    canvas.Text(footer, kPageMargin, kPageMargin + (footer_line + kBaseline) * layout.type_size,
                layout.type_size * kFooterTypeRatio);
}

}  // namespace

std::vector<PdfSheet> PlanSheets(std::span<const PdfPrintOut> print_outs, Paper paper) {
    std::vector<PdfSheet> sheets;
    for (size_t p = 0; p < print_outs.size(); ++p) {
        const std::vector<JobPage> pages = JobPages(print_outs[p].job);
        // One layout serves the whole print-out: a single wide line turns all its sheets landscape
        // and sets their type size.
        const JobLayout layout = LayOutJob(paper, WidestLine(pages), kMonospacedAdvance);
        bool first = true;
        for (const JobPage& page : pages) {
            const size_t per_sheet = static_cast<size_t>(layout.lines_per_sheet);
            size_t start = 0;
            // The body runs before the test so that a page without lines, as an empty job gives,
            // still makes one sheet. A page of 100 lines at 70 to a sheet makes two, of 70 and 30.
            // The layout's minimum of one line per sheet keeps start moving.
            do {
                const size_t end = std::min(page.size(), start + per_sheet);
                PdfSheet sheet{static_cast<int>(p), first, layout, {}};
                sheet.lines.assign(page.begin() + static_cast<std::ptrdiff_t>(start),
                                   page.begin() + static_cast<std::ptrdiff_t>(end));
                sheets.push_back(std::move(sheet));
                first = false;
                start = end;
            } while (start < page.size());
        }
    }
    return sheets;
}

PdfResult TypesetPrintOuts(std::span<const PdfPrintOut> print_outs, const PdfPacket& packet) {
    // All sheets are planned before any is drawn, since every footer names the total. The sheets
    // refer to print-outs by index, so the same span must be used for both.
    const std::vector<PdfSheet> sheets = PlanSheets(print_outs, packet.paper);
    const PaperSize first = PaperSizeOf(packet.paper);
    // The document is titled by the production's name, as a viewer's window shows it.
    PdfCanvas canvas(first.width, first.height, {std::string(TitleName(packet.project_title)), packet.date});
    const int count = static_cast<int>(sheets.size());
    for (const PdfSheet& sheet : sheets) {
        canvas.StartSheet(sheet.layout.page_width, sheet.layout.page_height);
        const std::string& title = print_outs[static_cast<size_t>(sheet.print_out)].title;
        // Must follow StartSheet, which moves canvas.sheet() on to the sheet the bookmark points
        // at.
        if (sheet.first_of_print_out) canvas.AddOutline(title, canvas.sheet());
        SetSheet(canvas, sheet,
                 FooterLine(packet.project_title, title, canvas.sheet(), count, sheet.layout.footer_columns));
        canvas.EndSheet();
    }
    PdfResult result;
    // Drawing calls do nothing once the canvas has failed, so the loop needs no checks. Finish can
    // itself set the error, which is why error() is read after it.
    result.bytes = canvas.Finish();
    result.error = canvas.error();
    return result;
}

}  // namespace rigbook
