// The all-errors test: the findings of the whole plot (model/findings.h) on the screen and, if asked, on
// the printer. It changes nothing.
#pragma once

#include <string_view>

#include "model/findings.h"
#include "model/project.h"
#include "text/print_stream.h"
#include "ui/session.h"

namespace rigbook {

// The test's title, on the screen and at the head of its print-out.
inline constexpr std::string_view kAllErrorsTitle = "ALL UNITS ERROR CHECK";

// Writes one finding line: its words and numbers, each further number in the next zone. Ends the line.
void WriteFinding(PrintStream& out, const ErrorFinding& finding);

// The screen of main-menu choice 8: the two questions, the findings, and back to the main menu. The same
// job printed for answers given beforehand is PrintAllErrors, declared with the print-outs in
// reports/reports.h.
void RunAllErrorsTest(Session& session);

}  // namespace rigbook
