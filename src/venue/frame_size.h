// Colour-frame size codes of instrument types: 1 to 8 single frames of one cut a unit, 9 to 17 strip lights
// that take several cuts a unit.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace rigbook {

struct FrameSize {
    std::string_view name;
    int cuts_per_unit;
};

inline constexpr int kFrameSizeCodes = 17;

// By code 1 to 17; code 0 stands for no frame size yet.
inline constexpr std::array<FrameSize, kFrameSizeCodes + 1> kFrameSizes = {{
    {"", 0},
    {"7.5x7.5", 1},
    {"10x10", 1},
    {"12x12", 1},
    {"4x4", 1},
    {"14x14", 1},
    {"8d", 1},
    {"12d", 1},
    {"14d", 1},
    {"small strip", 3},
    {"mid strip", 3},
    {"large strip", 3},
    {"small strip", 4},
    {"mid strip", 4},
    {"large strip", 4},
    {"small strip", 6},
    {"mid strip", 6},
    {"large strip", 6},
}};

// The frame size of a code, or nothing for a code without meaning (0, or 18 and above).
inline std::optional<FrameSize> FrameSizeCode(int code) {
    if (code < 1 || code > kFrameSizeCodes) return std::nullopt;
    return kFrameSizes[code];
}

}  // namespace rigbook
