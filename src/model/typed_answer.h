// How an answer typed at a prompt becomes a value: the number it begins with, rounded once to a whole
// number and once to one decimal, and a text as the text prompts keep it. The input routines read every
// answer this way, and the CSV import reads every cell this way, so that both take the same values.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace rigbook {

// The navigation words the soft keys type, by their code 1 to 6 (0 is no word): answers, never texts.
inline constexpr std::array<std::string_view, 7> kNavigationWords = {"",     "GO ON", "SKIP", "BACK",
                                                                     "COPY", "ZERO",  "MENU"};

// An empty answer is taken as this answer.
inline constexpr std::string_view kEmptyAnswer = "0";

// The numeric value of an answer text, read as a number at the start of a text ("7 FT" gives 7, "ABC"
// gives 0, "1E3" 1000); kept finite.
double AnswerValue(std::string_view text);

// Whether an answer begins the way a number does: with "-", "." or a digit.
bool StartsLikeNumber(std::string_view text);

// A value as the prompts take it.
struct AnswerNumber {
    double raw = 0;       // as read
    double whole = 0;     // rounded half to even, not cut to 16 bits: the limits are tested on this one
    int16_t integer = 0;  // rounded half to even, kept within 16 bits
    double decimal = 0;   // rounded to one decimal (to a whole number above 3200)
};
AnswerNumber AnswerNumberOf(double raw);

// Whether a character is a control character (a byte below 32, or 127), and whether a text holds one. No
// answer typed at a prompt holds one; in a file or on a command line it would reach the terminal and the
// printer as a command to them.
inline bool IsControlCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 32 || byte == 127;
}
bool HoldsControlCharacter(std::string_view text);

// A text as a text prompt keeps it: an empty answer as "0", a longer one cut to the longest the prompt
// takes, letters as typed.
std::string TextAnswer(std::string_view typed, int longest);

}  // namespace rigbook
