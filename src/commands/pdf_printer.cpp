// Jobs set as PDF before they are printed.
#include "commands/pdf_printer.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "pdf/print_out_pdf.h"
#include "platform/screen.h"

namespace rigbook {

namespace {

constexpr std::string_view kNotMade = "PDF NOT MADE: ";

}  // namespace

PrintResult PdfPrinter::PrintJob(std::string_view text) {
    const std::array<PdfPrintOut, 1> print_out = {{{title_, std::string(text)}}};
    PdfResult pdf = TypesetPrintOuts(print_out, {project_.title, project_.date, paper_});
    if (!pdf.error.empty()) {
        // The reason in the screen's capitals, kept to its row.
        std::string message = std::string(kNotMade) + pdf.error;
        std::transform(message.begin(), message.end(), message.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        message.resize(std::min(message.size(), static_cast<size_t>(Screen::kColumns)));
        return {false, message};
    }
    return printer_.PrintJob(pdf.bytes);
}

}  // namespace rigbook
