// The conversion of typed answers.
#include "model/typed_answer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "model/rounding.h"

namespace rigbook {

namespace {

// Above this value an answer keeps no decimal.
constexpr double kLargestDecimalAnswer = 3200;
// Beyond this the value of an answer is of no use to any prompt; keeping it finite keeps the arithmetic sane.
constexpr double kLargestValue = 1e30;

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

double AnswerValue(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    std::string number;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) number += text[i++];
    bool digits = false;
    while (i < text.size() && IsDigit(text[i])) number += text[i++], digits = true;
    if (i < text.size() && text[i] == '.') {
        number += text[i++];
        while (i < text.size() && IsDigit(text[i])) number += text[i++], digits = true;
    }
    if (!digits) return 0;
    // An exponent counts only when digits follow it: "1E3" is 1000, "2 EACH" is 2.
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        size_t j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == '-' || text[j] == '+')) exponent += text[j++];
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j])) exponent += text[j++];
            number += exponent;
        }
    }
    double value = std::strtod(number.c_str(), nullptr);
    if (std::isnan(value)) return 0;
    return std::clamp(value, -kLargestValue, kLargestValue);
}

bool StartsLikeNumber(std::string_view text) {
    if (text.empty()) return false;
    return text.front() == '-' || text.front() == '.' || IsDigit(text.front());
}

AnswerNumber AnswerNumberOf(double raw) {
    AnswerNumber number;
    number.raw = raw;
    number.whole = RoundHalfEven(raw);
    number.integer = RoundToInt16(raw);
    number.decimal = raw > kLargestDecimalAnswer ? number.whole : RoundHalfEven(10 * raw) / 10.0;
    return number;
}

std::string TextAnswer(std::string_view typed, int longest) {
    std::string text(typed.empty() ? kEmptyAnswer : typed);
    if (static_cast<int>(text.size()) > longest) text.resize(static_cast<size_t>(std::max(longest, 0)));
    return text;
}

bool HoldsControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), IsControlCharacter);
}

}  // namespace rigbook
