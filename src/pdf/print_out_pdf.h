// Print-outs as one PDF: each finished job's pages set in the monospaced font on sheets of their own, every
// column where the job puts it, a footer under each sheet, and a bookmark for each print-out.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "pdf/job_pages.h"
#include "pdf/page_layout.h"

namespace rigbook {

// One print-out: its title (for its bookmark and its footers) and its printer job.
struct PdfPrintOut {
    std::string title;
    std::string job;
};

// What heads the whole document.
struct PdfPacket {
    std::string project_title;
    std::string date;  // MM-DD-YYYY, the date the print-outs carry
    Paper paper = Paper::kLetter;
};

// One sheet of the PDF: the print-out it belongs to, how it is set, and its text lines.
struct PdfSheet {
    int print_out = 0;  // index into the print-outs
    bool first_of_print_out = false;
    JobLayout layout;
    JobPage lines;
};

// The sheets the print-outs make, in order: every page of a job on one sheet, or on as many as its lines
// take when it is longer than a sheet holds.
std::vector<PdfSheet> PlanSheets(std::span<const PdfPrintOut> print_outs, Paper paper);

struct PdfResult {
    std::string bytes;  // the PDF; empty on failure
    std::string error;  // why it could not be made
};

PdfResult TypesetPrintOuts(std::span<const PdfPrintOut> print_outs, const PdfPacket& packet);

}  // namespace rigbook
