// The two ways numbers are written on screen and paper.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace rigbook {

// The number form: a blank or minus sign, the shortest decimal with up to 16 significant digits (no
// leading zero before the point: .5), one trailing blank. 12 gives " 12 ", -2.5 gives "-2.5 ".
std::string NumberText(double value);
std::string NumberText(int value);

// The number form of a whole number, made without floating point and without allocating: the same
// characters as the form of the value as a real.
class WholeNumberForm {
public:
    explicit WholeNumberForm(int value);
    std::string_view text() const { return {chars_.data(), size_}; }

private:
    // A sign, the ten digits of the widest int, the trailing blank.
    std::array<char, 12> chars_{};
    size_t size_ = 0;
};

// Feet with one decimal in five columns, right-aligned ("###.#"): 12.2 gives " 12.2". A value too wide
// for the field is shown whole after a "%" sign.
std::string FeetText(double feet);

}  // namespace rigbook
