// Text widths by character class.
#include "plot/text_size.h"

namespace rigbook {

namespace {

// Advance widths in ems, rounded up over the characters of each class in DejaVu Sans Book; bold runs wider.
constexpr double kDigit = 0.64;
constexpr double kBlank = 0.32;
constexpr double kNarrow = 0.40;  // . , : ; ' ! | ( ) [ ] - and I J i j l f t r
constexpr double kWide = 1.00;    // M W m w @ % & and anything outside ASCII
constexpr double kCapital = 0.80;
constexpr double kSmall = 0.64;
constexpr double kOther = 0.84;
constexpr double kBoldWidening = 1.12;
constexpr double kItalicWidening = 1.02;
constexpr double kLineHeight = 1.2;
constexpr double kBaselineDrop = 0.95;

bool StartsCharacter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

double Advance(char c) {
    if (c >= '0' && c <= '9') return kDigit;
    if (c == ' ') return kBlank;
    if (static_cast<unsigned char>(c) >= 0x80) return kWide;
    switch (c) {
        case '.':
        case ',':
        case ':':
        case ';':
        case '\'':
        case '!':
        case '|':
        case '(':
        case ')':
        case '[':
        case ']':
        case '-':
        case 'I':
        case 'J':
        case 'i':
        case 'j':
        case 'l':
        case 'f':
        case 't':
        case 'r': return kNarrow;
        case 'M':
        case 'W':
        case 'm':
        case 'w':
        case '@':
        case '%':
        case '&': return kWide;
        default: break;
    }
    if (c >= 'A' && c <= 'Z') return kCapital;
    if (c >= 'a' && c <= 'z') return kSmall;
    return kOther;
}

}  // namespace

double TextWidth(std::string_view text, const TextStyle& style) {
    double ems = 0;
    for (char c : text) {
        if (StartsCharacter(c)) ems += Advance(c);
    }
    double widening = (style.bold ? kBoldWidening : 1.0) * (style.italic ? kItalicWidening : 1.0);
    return ems * style.size * widening;
}

double LineHeight(const TextStyle& style) {
    return style.size * kLineHeight;
}

double BaselineDrop(const TextStyle& style) {
    return style.size * kBaselineDrop;
}

}  // namespace rigbook
