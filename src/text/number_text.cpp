// Number form and the "###.#" feet field.
#include "text/number_text.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <system_error>

namespace rigbook {

namespace {

constexpr int kMostSignificantDigits = 16;
// Values from here up to the next are written without an exponent.
constexpr double kSmallestFixed = 1e-4;
constexpr double kLargestFixed = 1e15;

// The fewest significant digits (at most 16) that read back as the value, written without an exponent
// for the sizes a plot holds: 87 tenths made as 8.7 print as 8.7, not as 8.699999999999999.
std::string ShortestDecimal(double magnitude) {
    // The common case, every whole number and tenth of a plot: the shortest fixed form that reads back,
    // when it needs no more than 16 significant digits.
    if (magnitude == 0) return "0";
    if (magnitude >= kSmallestFixed && magnitude < kLargestFixed) {
        char fixed[64];
        const std::to_chars_result written =
            std::to_chars(fixed, fixed + sizeof fixed, magnitude, std::chars_format::fixed);
        const std::string_view text(fixed, static_cast<size_t>(written.ptr - fixed));
        const size_t first_digit = text.find_first_not_of("0.");
        const auto significant = std::count_if(text.begin() + static_cast<std::ptrdiff_t>(first_digit),
                                               text.end(), [](char c) { return c != '.'; });
        if (written.ec == std::errc() && significant <= kMostSignificantDigits) return std::string(text);
    }
    char digits[400];
    int precision = 1;
    for (; precision < kMostSignificantDigits; ++precision) {
        std::snprintf(digits, sizeof digits, "%.*e", precision - 1, magnitude);
        if (std::strtod(digits, nullptr) == magnitude) break;
    }
    std::snprintf(digits, sizeof digits, "%.*e", precision - 1, magnitude);
    const int exponent = std::atoi(std::strchr(digits, 'e') + 1);
    if (exponent < -4 || exponent >= kMostSignificantDigits) {
        std::snprintf(digits, sizeof digits, "%.*g", precision, magnitude);
    } else {
        std::snprintf(digits, sizeof digits, "%.*f", std::max(0, precision - 1 - exponent), magnitude);
    }
    std::string text = digits;
    // A value that needs more than 16 digits is cut to 16, and the zeros that then end it are dropped.
    if (text.find('.') != std::string::npos && text.find('e') == std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

}  // namespace

std::string NumberText(double value) {
    if (value == 0) value = 0;  // no minus sign for a negative zero
    std::string text = ShortestDecimal(value < 0 ? -value : value);
    if (text.size() > 1 && text[0] == '0' && text[1] == '.') text.erase(0, 1);
    std::string form(1, value < 0 ? '-' : ' ');
    form += text;
    form += ' ';
    return form;
}

std::string NumberText(int value) {
    return std::string(WholeNumberForm(value).text());
}

WholeNumberForm::WholeNumberForm(int value) {
    chars_[0] = value < 0 ? '-' : ' ';
    // The magnitude as unsigned, so that the lowest int has one too.
    const unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    const std::to_chars_result written =
        std::to_chars(chars_.data() + 1, chars_.data() + chars_.size() - 1, magnitude);
    *written.ptr = ' ';
    size_ = static_cast<size_t>(written.ptr - chars_.data()) + 1;
}

std::string FeetText(double feet) {
    constexpr int kWidth = 5;
    char digits[40];
    std::snprintf(digits, sizeof digits, "%*.1f", kWidth, feet);
    std::string text = digits;
    if (text.size() <= kWidth) return text;
    std::string overflow = "%";
    overflow += text;
    return overflow;
}

}  // namespace rigbook
