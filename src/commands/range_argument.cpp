// Reading the --range option.
#include "commands/range_argument.h"

#include <charconv>

#include "reports/report_range.h"

namespace rigbook {

// Reads the value of a range option and judges it in two stages. ParseRangeArgument splits the
// text at the first dash, reads each side with WholeNumber and puts the pair to RangeRefusal,
// filling either the range or the error; RangePastRecords compares a range with the number of
// records. WholeNumber must use up the whole text, so "12a", " 5", an empty text and a number too
// large for an int give nothing.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

RangeArgument ParseRangeArgument(std::string_view option, std::string_view text) {
    const size_t dash = text.find('-');
    std::optional<int> low = WholeNumber(text.substr(0, dash));
    // "7" has no dash and becomes 7 to 7. "3-" and "-5" leave one side empty and fail the next
    // check.
    std::optional<int> high = dash == std::string_view::npos ? low : WholeNumber(text.substr(dash + 1));
    RangeArgument argument;
    if (!low || !high) {
        argument.error = "range '" + std::string(text) + "' is not LOW-HIGH, for example 1-20";
        return argument;
    }
    const Range range{*low, *high, false};
    if (std::string_view refusal = RangeRefusal(range); !refusal.empty()) {
        argument.error = std::string(option) + " " + std::string(text) + ": " + std::string(refusal);
        return argument;
    }
    argument.range = range;
    return argument;
}

std::string RangePastRecords(std::string_view option, const Range& range, std::string_view what,
                             int records) {
    // Only the low end counts: with 50 records, 40-90 is taken and 51-60 is refused.
    if (range.low <= records) return "";
    return std::string(option) + " " + std::to_string(range.low) + "-" + std::to_string(range.high) +
           ": the first number is above the " + std::string(what) + " of the project, 1 to " +
           std::to_string(records);
}

}  // namespace rigbook
