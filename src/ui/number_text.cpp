// Number form and the "###.#" feet field.
#include "ui/number_text.h"

#include <cstdio>

namespace rigbook {

// Turns numbers into display text in two forms: a free-width one with a sign place and trailing
// blank, and a fixed five-column one for feet.
std::string NumberText(double value) {
    if (value == 0) value = 0;  // no minus sign for a negative zero
    char digits[40];
    std::snprintf(digits, sizeof digits, "%.16g", value < 0 ? -value : value);
    std::string text = digits;
    if (text.size() > 1 && text[0] == '0' && text[1] == '.') text.erase(0, 1);
    std::string form(1, value < 0 ? '-' : ' ');
    form += text;
    form += ' ';
    return form;
}

std::string FeetText(double feet) {
    constexpr int kWidth = 5;
    char digits[40];
    std::snprintf(digits, sizeof digits, "%*.1f", kWidth, feet);
    std::string text = digits;
    // Width is tested after rounding, so 999.96 becomes "1000.0", six characters, and returns as
    // "%1000.0".
    if (text.size() <= kWidth) return text;
    std::string overflow = "%";
    overflow += text;
    return overflow;
}

}  // namespace rigbook
