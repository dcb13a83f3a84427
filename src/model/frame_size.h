// Colour-frame size codes of instrument types: 1 to 8 single frames of one cut a unit, 9 to 17 strip lights
// that take several cuts a unit. The colour cuts count every code in one of eleven frame columns: the eight
// single frames, then the small, mid and large strips whatever their cuts a unit.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace rigbook {

struct FrameSize {
    std::string_view name;
    int cuts_per_unit;
    int column;  // the frame column, 1 to 11, that counts these cuts
};

inline constexpr int kFrameSizeCodes = 17;
inline constexpr int kFrameColumns = 11;

// By code 1 to 17; code 0 stands for no frame size yet.
inline constexpr std::array<FrameSize, kFrameSizeCodes + 1> kFrameSizes = {{
    {"", 0, 0},
    {"7.5x7.5", 1, 1},
    {"10x10", 1, 2},
    {"12x12", 1, 3},
    {"4x4", 1, 4},
    {"14x14", 1, 5},
    {"8d", 1, 6},
    {"12d", 1, 7},
    {"14d", 1, 8},
    {"small strip", 3, 9},
    {"mid strip", 3, 10},
    {"large strip", 3, 11},
    {"small strip", 4, 9},
    {"mid strip", 4, 10},
    {"large strip", 4, 11},
    {"small strip", 6, 9},
    {"mid strip", 6, 10},
    {"large strip", 6, 11},
}};

// The frame size of a code, or nothing for a code without meaning (0, or 18 and above).
inline std::optional<FrameSize> FrameSizeCode(int code) {
    if (code < 1 || code > kFrameSizeCodes) return std::nullopt;
    return kFrameSizes[code];
}

}  // namespace rigbook
