// The one rounding rule of rigbook: to the nearest whole number, an exact half going to the even neighbour.
#pragma once

#include <cstdint>

namespace rigbook {

// Rounds half to even (2.5 gives 2, 3.5 gives 4, -0.5 gives 0).
double RoundHalfEven(double value);

// Rounds half to even and keeps the result within 16 bits.
int16_t RoundToInt16(double value);

// Whether a whole number fits a 16-bit field.
bool FitsInt16(double value);

}  // namespace rigbook
