// The range of record numbers a print-out prints over, from its answers.
#pragma once

#include <string_view>

#include "reports/reports.h"
#include "ui/ask_range.h"

namespace rigbook {

// Why a range given from outside the screens is refused: its first number is above the second, or below 1.
// Empty when it is taken. A range that reaches past the records that exist is taken: it prints the records
// it holds, as the screens keep an answer within them.
std::string_view RangeRefusal(const Range& range);

// The range of the answers, or 1 to count when none was given, kept within 1 to count: a range given from
// outside the screens never reaches past the records that exist, nor to record 0.
Range PrintedRange(const ReportAnswers& answers, int count);

}  // namespace rigbook
