// Cells read back into stored values.
#include "export/cell_values.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

#include "model/project.h"
#include "model/stage.h"

namespace rigbook {

namespace {

// Turns the text of a cell into a number, a sign, a code or a stored text, and words the refusals.
// The readers of numbers, directions and methods return an empty optional for a cell they cannot
// take; LimitProblem and PlaceWordProblem supply the wording separately, while TextCellOf returns
// its problem with the text. Words are matched through SameName, which itself trims with
// TrimmedCell. No state is kept between calls.
constexpr std::string_view kIsAbove = " IS ABOVE THE LIMIT ";
constexpr std::string_view kIsBelow = " IS BELOW THE LIMIT ";
constexpr std::string_view kNotTypeable = "HOLDS A CHARACTER THAT CANNOT BE TYPED";
constexpr std::string_view kKeyWord = " IS A FUNCTION KEY WORD, NOT A TEXT";
constexpr std::string_view kNotASide = " IS NOT STAGE LEFT, STAGE CENTER OR STAGE RIGHT";
constexpr std::string_view kUprightPosition = " STANDS UPRIGHT: ITS DIRECTION IS UP";
constexpr std::string_view kUpAndDownPosition = " RUNS UP AND DOWN STAGE: ITS DIRECTION IS UPSTAGE";
constexpr std::string_view kPositionWord = "POSITION ";
constexpr char kQuote = '"';
constexpr char kPoint = '.';
constexpr char kComma = ',';
constexpr char kFirstTypeable = ' ';
constexpr char kLastTypeable = '~';

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

struct SignedWord {
    std::string_view word;
    int sign;
};

std::optional<int> SignOf(std::string_view cell, std::initializer_list<SignedWord> words) {
    for (const SignedWord& word : words) {
        // BareWord is applied to the table's word only; the cell is compared as it was given.
        if (SameName(cell, BareWord(word.word))) return word.sign;
    }
    return std::nullopt;
}

}  // namespace

std::string_view TrimmedCell(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    // A blank cell must leave here, because substr throws when it starts at npos.
    if (first == std::string_view::npos) return {};
    // For "  A B " the first is 2 and the last 4, which gives the three characters "A B". The
    // result is a view into the caller's text and must not outlive it.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool SameName(std::string_view cell, std::string_view name) {
    cell = TrimmedCell(cell);
    name = TrimmedCell(name);
    // The sizes are compared first, so that std::equal does not read past the end of name.
    return cell.size() == name.size() &&
           std::equal(cell.begin(), cell.end(), name.begin(), [](char a, char b) {
               // toupper is defined only for unsigned char values and EOF, hence the cast for
               // characters that may be negative.
               return std::toupper(static_cast<unsigned char>(a)) ==
                      std::toupper(static_cast<unsigned char>(b));
           });
}

std::optional<AnswerNumber> NumberCell(std::string_view cell, char delimiter) {
    cell = TrimmedCell(cell);
    std::string number;
    size_t i = 0;
    if (i < cell.size() && cell[i] == '-') number += cell[i++];
    bool digits = false;
    bool point = false;
    for (; i < cell.size(); ++i) {
        const char c = cell[i];
        if (IsDigit(c)) {
            number += c;
            digits = true;
        } else if (!point && (c == kPoint || (c == kComma && delimiter != kComma))) {
            // Either mark is written as a point: "-3,5" in a file split by semicolons becomes
            // "-3.5". A second mark, as in "1.2.3", falls through to the refusal.
            number += kPoint;
            point = true;
        } else {
            return std::nullopt;
        }
    }
    // This must precede the digit test, which would refuse an empty cell along with "-" and ".".
    if (cell.empty()) return AnswerNumberOf(0);
    if (!digits) return std::nullopt;
    return AnswerNumberOf(AnswerValue(number));
}

std::string LimitProblem(std::string_view cell, double whole, int low, int high) {
    // The message quotes the cell as it was written, not the rounded number that is tested. Both
    // limits are themselves allowed.
    const std::string shown(TrimmedCell(cell).empty() ? kEmptyAnswer : TrimmedCell(cell));
    if (whole < low) return shown + std::string(kIsBelow) + std::to_string(low);
    if (whole > high) return shown + std::string(kIsAbove) + std::to_string(high);
    return "";
}

std::optional<int> SideSign(std::string_view word) {
    // STAGE CENTER gives a sign of 0, which is a valid result: callers must test whether there is
    // a value, not whether it is nonzero.
    return SignOf(
        word, {{StageWords::kStageLeft, 1}, {StageWords::kStageCenter, 0}, {StageWords::kStageRight, -1}});
}

std::optional<int> UpDownSign(std::string_view word) {
    return SignOf(word,
                  {{StageWords::kDownstage, 1}, {StageWords::kOnPlaster, 0}, {StageWords::kUpstage, -1}});
}

std::optional<int> PlaceSign(int position_number, std::string_view word) {
    switch (PositionClass(position_number)) {
        case PositionKind::kAcrossStage: return SideSign(word);
        case PositionKind::kVertical:
            // Only one direction is possible here, so an empty cell is clear enough. Across the
            // stage there is no such default.
            if (TrimmedCell(word).empty()) return 1;
            return SignOf(word, {{StageWords::kUp, 1}});
        case PositionKind::kUpAndDownStage:
            if (TrimmedCell(word).empty()) return 1;
            return SignOf(word, {{StageWords::kUpstage, 1}});
    }
    return std::nullopt;
}

std::string PlaceWordProblem(int position_number, std::string_view word) {
    const std::string position = std::string(kPositionWord) + std::to_string(position_number);
    switch (PositionClass(position_number)) {
        // Across the stage the word itself is at fault, so the message below quotes it; the other
        // kinds name the position instead.
        case PositionKind::kAcrossStage: break;
        case PositionKind::kVertical: return position + std::string(kUprightPosition);
        case PositionKind::kUpAndDownStage: return position + std::string(kUpAndDownPosition);
    }
    return std::string(TrimmedCell(word)) + std::string(kNotASide);
}

std::optional<int> HangingMethodCode(std::string_view cell) {
    // The code is the index in the name table, so reordering that table would change what each
    // code means.
    for (size_t code = 0; code < kHangingMethodNames.size(); ++code) {
        if (SameName(cell, kHangingMethodNames[code])) return static_cast<int>(code);
    }
    return std::nullopt;
}

TextCell TextCellOf(std::string_view cell, int longest) {
    TextCell taken;
    // The whole cell is tested before anything is stripped, so a leading tab refuses it too. Bytes
    // outside ASCII fail one of the two bounds whether char is signed or not.
    if (std::any_of(cell.begin(), cell.end(),
                    [](char c) { return c < kFirstTypeable || c > kLastTypeable; })) {
        taken.problem = kNotTypeable;
        return taken;
    }
    // For an empty or all-blank cell the search gives npos; min turns that into the size, and
    // substr returns an empty text instead of throwing. Trailing blanks are kept.
    std::string typed(cell.substr(std::min(cell.find_first_not_of(' '), cell.size())));
    std::erase(typed, kQuote);
    // The quotes are already gone, so a quoted key word is caught as well. The search starts at
    // the second entry of the table.
    if (std::find(kNavigationWords.begin() + 1, kNavigationWords.end(), typed) != kNavigationWords.end()) {
        taken.problem = typed + std::string(kKeyWord);
        return taken;
    }
    taken.text = TextAnswer(typed, longest);
    // The length is taken from typed, because taken.text is already cut. With a longest of 10,
    // twelve characters count as cut and ten do not.
    taken.cut = static_cast<int>(typed.size()) > longest;
    return taken;
}

}  // namespace rigbook
