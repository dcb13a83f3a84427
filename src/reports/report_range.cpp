// The printed range.
#include "reports/report_range.h"

#include <algorithm>

namespace rigbook {

namespace {

// Checks a given range and fits a print-out's range to the existing records.
constexpr std::string_view kReversed = "the first number is above the second";
constexpr std::string_view kBelowOne = "the first number is below 1";

}  // namespace

std::string_view RangeRefusal(const Range& range) {
    if (range.low > range.high) return kReversed;
    if (range.low < 1) return kBelowOne;
    return {};
}

Range PrintedRange(const ReportAnswers& answers, int count) {
    Range range = answers.range.value_or(Range{1, count, false});
    // With 50 records, 40 to 60 becomes 40 to 50; 60 to 70 becomes 60 to 50, which loops from low
    // to high skip.
    range.low = std::max(range.low, 1);
    range.high = std::min(range.high, count);
    return range;
}

}  // namespace rigbook
