// Heights and places along a position are stored in tenths of a foot; the screens, the print-outs and the
// plot work in feet.
#pragma once

#include <cstdint>

#include "model/rounding.h"

namespace rigbook {

// A stored tenths-of-a-foot value as feet. Divided rather than multiplied by 0.1, so that the feet are the
// nearest double to the one-decimal value and print as it (4.1, not 4.100000000000001).
inline double TenthsToFeet(int tenths) {
    return tenths / 10.0;
}

// Feet with one decimal as the tenths of a foot they are stored in (halves to even, kept within 16 bits).
inline int16_t FeetToTenths(double feet) {
    return RoundToInt16(10 * feet);
}

}  // namespace rigbook
