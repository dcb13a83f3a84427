// The range questions.
#include "ui/ask_range.h"

#include <string>

namespace rigbook {

namespace {

// Two number questions are asked in turn, and the answer to the first sets the floor of the
// second. The range starts as 1 to highest, so GO ON at either question just leaves that end as it
// stands.
constexpr std::string_view kLowestPrompt = "LOWEST ";
constexpr std::string_view kLowestTail = " IN AREA? ";
constexpr std::string_view kHighestPrompt = "HIGHEST ";
constexpr std::string_view kHighestTail = " IN AREA - ";

}  // namespace

Range AskRange(Input& input, std::string_view word, int highest) {
    Range range{1, highest, false};
    const std::string lowest_prompt =
        std::string(kLowestPrompt) + std::string(word) + std::string(kLowestTail);
    switch (input.AskNumber(lowest_prompt, 1, highest)) {
        case NavigationKey::kNone: range.low = input.answer().integer; break;
        // After a key the answer still holds the number of an earlier question, so it is not read
        // here.
        case NavigationKey::kGoOn: break;
        default: range.cancelled = true; return range;
    }
    const std::string highest_prompt = std::string(kHighestPrompt) + std::string(word) +
                                       std::string(kHighestTail) + Input::LimitText(highest);
    // With low 5 and highest 40 this takes 6 to 40; a cancel here keeps the 5 and leaves high at
    // 40.
    switch (input.AskNumber(highest_prompt, range.low + 1, highest)) {
        case NavigationKey::kNone: range.high = input.answer().integer; break;
        case NavigationKey::kGoOn: break;
        default: range.cancelled = true; break;
    }
    return range;
}

}  // namespace rigbook
