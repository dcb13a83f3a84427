// The two questions that choose a range of record numbers (units, circuits, dimmers) for a print-out or a
// global change.
#pragma once

#include <string_view>

#include "ui/input.h"

namespace rigbook {

struct Range {
    int low = 1;
    int high = 0;
    // A navigation key other than GO ON answered one of the questions. Only the global changes heed it;
    // the print-outs print over the range all the same.
    bool cancelled = false;
    bool operator==(const Range&) const = default;
};

// Asks "LOWEST " + word + " IN AREA? " (1 to highest; GO ON gives 1) and then "HIGHEST " + word +
// " IN AREA - " + highest (above the lowest; GO ON keeps the highest). Any other key cancels: at the first
// question the second is not asked and the range is 1 to highest.
Range AskRange(Input& input, std::string_view word, int highest);

}  // namespace rigbook
