// Half-even rounding, used wherever a real becomes a whole number.
#include "model/rounding.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace rigbook {

double RoundHalfEven(double value) {
    // nearbyint honours the current rounding mode; rigbook never changes it from round-to-nearest-even.
    return std::nearbyint(value);
}

bool FitsInt16(double value) {
    return value >= std::numeric_limits<int16_t>::min() && value <= std::numeric_limits<int16_t>::max();
}

int16_t RoundToInt16(double value) {
    double rounded = RoundHalfEven(value);
    if (std::isnan(rounded)) return 0;
    if (rounded < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
    if (rounded > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
    return static_cast<int16_t>(rounded);
}

}  // namespace rigbook
