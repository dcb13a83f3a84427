// The printer of `rigbook --pdf`: each job of the screens is set as a PDF of its own (its title the
// print-out's name on the menu) and handed to another printer, the next free PRINTnnn.PDF or a command.
#pragma once

#include <string>
#include <string_view>

#include "model/project.h"
#include "pdf/page_layout.h"
#include "platform/printer.h"

namespace rigbook {

class PdfPrinter : public Printer {
public:
    // The project gives each PDF its title and date as they stand when the job is printed.
    PdfPrinter(Printer& printer, const Project& project, Paper paper)
        : printer_(printer), project_(project), paper_(paper) {}

    PrintResult PrintJob(std::string_view text) override;
    void NamePrintOut(std::string_view title) override { title_ = title; }

private:
    Printer& printer_;
    const Project& project_;
    Paper paper_;
    std::string title_;
};

}  // namespace rigbook
