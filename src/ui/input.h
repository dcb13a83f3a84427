// The prompted input of every screen: one answer read at row 23, classified as a navigation word or an
// ordinary answer, converted to a whole number and to a one-decimal number, and checked, with the stock
// messages on row 22. All routines leave their results in one shared AnswerState.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/console.h"

namespace rigbook {

// A direction the designer chooses at AskSide or AskUpDown: its letter, the digit that also chooses it,
// and its label ("STAGE LEFT ", ...).
struct Direction {
    char letter;
    int digit;
    std::string_view label;
};

// The navigation words the soft keys type, by code.
enum class NavigationKey { kNone = 0, kGoOn = 1, kSkip = 2, kBack = 3, kCopy = 4, kZero = 5, kMenu = 6 };

// What a line typed at a prompt answers: a navigation word, or else the answer by the line-input rules
// ("0" for an empty answer).
struct TypedAnswer {
    NavigationKey key = NavigationKey::kNone;
    std::string text;    // the navigation word or the answer
    bool empty = false;  // nothing was typed: text reads "0"
};

struct AnswerState {
    std::string prompt;
    // The line as it was typed, before the line-input rules.
    std::string line;
    // The answer as typed ("0" for an empty answer); the result, possibly cut, after AskText.
    std::string text;
    // Whether nothing was typed (text then reads "0").
    bool empty = false;
    // The first character of the answer; "Y"/"N" after the yes/no routines.
    std::string first;
    int16_t integer = 0;  // the value rounded to a whole number, kept within 16 bits
    double decimal = 0;   // the value rounded to one decimal (to a whole number above 3200)
    int16_t length = 0;
    int16_t low = 0;
    int16_t high = 0;
    NavigationKey key = NavigationKey::kNone;
    std::string message;
    // The value as read, before rounding, and rounded but not cut to 16 bits: the limits are tested on this
    // one, so an answer too large for 16 bits is simply too high.
    double raw = 0;
    double whole = 0;
};

class Input {
public:
    static constexpr std::string_view kEnterANumber = "ENTER A NUMBER, PLEASE";
    static constexpr std::string_view kTooLow = "RESPONSE TOO LOW, LIMIT = ";
    static constexpr std::string_view kTooHigh = "RESPONSE TOO HIGH, LIMIT = ";
    static constexpr std::string_view kNoQuotes = "DO NOT USE QUOTATION MARKS!";
    static constexpr std::string_view kYesOrNoPrompt = "YES OR NO? [1 or 0]?";
    static constexpr std::string_view kYesOrNoAgain = "YES!! OR NO!!";
    static constexpr std::string_view kAreYouSure = "ARE YOU SURE?";
    static constexpr std::string_view kSidePrompt = "RIGHT, CENTER, OR LEFT? [4, 5, or 6]?";
    static constexpr std::string_view kSideAgain = "RIGHT!! CENTER!! OR LEFT!!";
    static constexpr std::string_view kUpDownPrompt = "UP, DOWNSTAGE, ON PLASTER? [8, 5, or 2]?";
    static constexpr std::string_view kUpDownAgain = "UP!! DOWN!! OR ON!!";
    static constexpr int kMessageRow = 22;
    static constexpr int kPromptRow = 23;
    static constexpr int kAnswerColumn = 40;
    static constexpr int kQuestionRow = 21;

    explicit Input(Console& console);

    Console& console() { return console_; }
    Screen& screen() { return console_.screen(); }
    AnswerState& answer() { return answer_; }
    const AnswerState& answer() const { return answer_; }

    // Reads one answer at row 23 and converts it; clears rows 22 and 23 afterwards.
    void ReadAnswer(std::string_view prompt);
    // Switches the soft-key line on, then ReadAnswer.
    void ShowKeysAndReadAnswer(std::string_view prompt);
    // Asks until the answer is a number within the limits or a navigation word, and returns the key
    // (kNone for a number, whose values are then in answer()).
    NavigationKey AskNumber(std::string_view prompt, int low, int high);
    // Asks for a text, refusing navigation words, and returns it cut to the maximum length.
    const std::string& AskText(std::string_view prompt, int max_length);
    // Prints the question on row 21, then ReadYesNo.
    bool AskYesNo(std::string_view question);
    // Asks "YES OR NO? [1 or 0]?" until the answer is yes or no; true for yes.
    bool ReadYesNo();
    // AskYesNo "ARE YOU SURE?".
    bool ConfirmSure();
    // Asks for a side of the stage: 'L', 'R' or 'C' with its label.
    Direction AskSide();
    // Asks upstage, downstage or on the plaster line: 'U', 'D' or 'O' with its label.
    Direction AskUpDown();

    // Prints a message on row 22, column 1.
    void ShowMessage(std::string_view message);
    // Prints a question or warning on row 21, column 1.
    void ShowQuestion(std::string_view question);

    // The numeric value of an answer text, read as a number at the start of a text ("7 FT" gives 7,
    // "ABC" gives 0).
    static double ValueOf(std::string_view text);
    // Which navigation word an answer is, compared with the whole answer in capitals.
    static NavigationKey NavigationKeyOf(std::string_view text);
    // The answer a typed line gives at every prompt.
    static TypedAnswer AnswerOf(std::string_view line);
    // A limit in number-text form without its trailing blank: " 1", "-5".
    static std::string LimitText(int limit);

private:
    Direction AskDirection(std::string_view prompt, std::span<const Direction> directions,
                           std::string_view again);

    Console& console_;
    AnswerState answer_;
};

}  // namespace rigbook
