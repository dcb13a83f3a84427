// The two ways numbers are written on screen and paper.
#pragma once

#include <string>

namespace rigbook {

// The number form: a blank or minus sign, the shortest decimal with up to 16 significant digits (no
// leading zero before the point: .5), one trailing blank. 12 gives " 12 ", -2.5 gives "-2.5 ".
std::string NumberText(double value);

// Feet with one decimal in five columns, right-aligned ("###.#"): 12.2 gives " 12.2". A value too wide
// for the field is shown whole after a "%" sign.
std::string FeetText(double feet);

// A stored tenths-of-a-foot value as feet. Divided rather than multiplied by 0.1, so that the feet are the
// nearest double to the one-decimal value and print as it (4.1, not 4.100000000000001).
inline double TenthsToFeet(int tenths) {
    return tenths / 10.0;
}

}  // namespace rigbook
