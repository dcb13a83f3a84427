// The colours of the light plot, in one place: black ink on white paper, grey for what frames and guides,
// red for a warning, blue for twofers, green for focus areas.
#pragma once

#include <string_view>

namespace rigbook::palette {

inline constexpr std::string_view kInk = "#000000";
inline constexpr std::string_view kPaper = "#ffffff";
inline constexpr std::string_view kShade = "#a0a0a0";      // the grey fill of a symbol
inline constexpr std::string_view kSoftInk = "#333333";    // the small texts beside a unit
inline constexpr std::string_view kStageLine = "#555555";  // centre line, plaster line and their words
inline constexpr std::string_view kFrame = "#808080";      // side lists and leader lines
inline constexpr std::string_view kWarning = "#d00000";    // a unit named by the error check
inline constexpr std::string_view kWarningHalo = "#ffd6d6";
inline constexpr std::string_view kTwofer = "#0050d0";
inline constexpr std::string_view kFocus = "#1f7a1f";

}  // namespace rigbook::palette
