// The --range option of the commands: "LOW-HIGH" (or one number) read as a range of records, refused
// as the print-outs refuse one given from outside the screens.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/ask_range.h"

namespace rigbook {

// A whole number and nothing else.
std::optional<int> WholeNumber(std::string_view text);

struct RangeArgument {
    std::optional<Range> range;
    std::string error;  // the usage error's message when the text gives no range that can be taken
};

// "LOW-HIGH", or one number for a range of one, as the value of the option.
RangeArgument ParseRangeArgument(std::string_view option, std::string_view text);

// Why a range is refused for a project that holds `records` units, circuits or dimmers (`what`): it starts
// past the last of them and so holds none, as the screens refuse a first number above the count. Empty
// when it is taken; a range that only reaches past the last record prints the records it holds.
std::string RangePastRecords(std::string_view option, const Range& range, std::string_view what, int records);

}  // namespace rigbook
