// The printed range.
#include "reports/report_range.h"

#include <algorithm>

namespace rigbook {

Range PrintedRange(const ReportAnswers& answers, int count) {
    Range range = answers.range.value_or(Range{1, count, false});
    range.low = std::max(range.low, 1);
    range.high = std::min(range.high, count);
    return range;
}

}  // namespace rigbook
