// The range of record numbers a print-out prints over, from its answers.
#pragma once

#include "reports/reports.h"
#include "ui/ask_range.h"

namespace rigbook {

// The range of the answers, or 1 to count when none was given, kept within 1 to count: a range given from
// outside the screens never reaches past the records that exist, nor to record 0.
Range PrintedRange(const ReportAnswers& answers, int count);

}  // namespace rigbook
