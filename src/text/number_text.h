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

}  // namespace rigbook
