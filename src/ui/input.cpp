// The input routines and their conversion rules.
#include "ui/input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

#include "model/typed_answer.h"
#include "ui/screen_labels.h"

namespace rigbook {

namespace {

// The longest answer ends in column 80, past the 78 blanks that clear a row: its last columns are blanked
// too.
constexpr int kAnswerEndColumn = Screen::kColumns - 1;
constexpr std::string_view kAnswerEndBlanks = "  ";

}  // namespace

Input::Input(Console& console) : console_(console) {}

NavigationKey Input::NavigationKeyOf(std::string_view text) {
    for (size_t code = 1; code < kNavigationWords.size(); ++code) {
        if (text == kNavigationWords[code]) return static_cast<NavigationKey>(code);
    }
    return NavigationKey::kNone;
}

TypedAnswer Input::AnswerOf(std::string_view line) {
    TypedAnswer answer{NavigationKey::kNone, Console::TakeAnswer(line)};
    answer.key = NavigationKeyOf(answer.text);
    answer.empty = answer.text.empty();
    if (answer.empty) answer.text = kEmptyAnswer;
    return answer;
}

double Input::ValueOf(std::string_view text) {
    return AnswerValue(text);
}

std::string Input::LimitText(int limit) {
    std::string text(1, limit < 0 ? '-' : ' ');
    text += std::to_string(std::abs(limit));
    return text;
}

void Input::ShowMessage(std::string_view message) {
    screen().PrintAt(kMessageRow, 1, message);
}

void Input::ShowQuestion(std::string_view question) {
    screen().PrintAt(kQuestionRow, 1, question);
}

void Input::ReadAnswer(std::string_view prompt) {
    AnswerState& a = answer_;
    a.prompt = prompt;
    a.key = NavigationKey::kNone;
    // Whatever a screen left on the prompt row (the tail of a long listing) would read as part of the
    // prompt; the whole row is blank before the prompt goes on it.
    screen().PrintAt(kPromptRow, 1, std::string(Screen::kColumns, ' '));
    screen().PrintAt(kPromptRow, 1, prompt);
    screen().LineEnd();
    screen().MoveTo(kPromptRow, kAnswerColumn);
    a.line = console_.ReadLine();

    TypedAnswer typed = AnswerOf(a.line);
    a.key = typed.key;
    if (a.key == NavigationKey::kNone) {
        a.empty = typed.empty;
        a.text = std::move(typed.text);
        a.first = a.text.substr(0, 1);
        const AnswerNumber number = AnswerNumberOf(AnswerValue(a.text));
        a.raw = number.raw;
        a.whole = number.whole;
        a.integer = number.integer;
        a.decimal = number.decimal;
        a.length = static_cast<int16_t>(std::min<size_t>(a.text.size(), INT16_MAX));
    }
    screen().PrintAt(kPromptRow, kAnswerEndColumn, kAnswerEndBlanks);
    screen().ClearRows(kMessageRow, kPromptRow);
}

void Input::ShowKeysAndReadAnswer(std::string_view prompt) {
    console_.ShowKeyLine();
    ReadAnswer(prompt);
}

NavigationKey Input::AskNumber(std::string_view prompt, int low, int high) {
    answer_.low = static_cast<int16_t>(low);
    answer_.high = static_cast<int16_t>(high);
    for (;;) {
        ShowKeysAndReadAnswer(prompt);
        if (answer_.key != NavigationKey::kNone) return answer_.key;
        if (!StartsLikeNumber(answer_.first)) {
            answer_.message = kEnterANumber;
        } else if (answer_.whole < low) {
            answer_.message = std::string(kTooLow) + LimitText(low);
        } else if (answer_.whole > high) {
            answer_.message = std::string(kTooHigh) + LimitText(high);
        } else {
            return NavigationKey::kNone;
        }
        ShowMessage(answer_.message);
    }
}

const std::string& Input::AskText(std::string_view prompt, int max_length) {
    ShowMessage(kNoQuotes);
    for (;;) {
        ReadAnswer(prompt);
        if (answer_.key == NavigationKey::kNone) break;
        ShowMessage(ScreenLabels::kFunctionKeyNotValid);
    }
    answer_.text = TextAnswer(answer_.text, max_length);
    answer_.length = static_cast<int16_t>(answer_.text.size());
    return answer_.text;
}

bool Input::AskYesNo(std::string_view question) {
    answer_.message = question;
    ShowQuestion(question);
    return ReadYesNo();
}

bool Input::ReadYesNo() {
    for (;;) {
        ReadAnswer(kYesOrNoPrompt);
        // A navigation word is neither yes nor no; the question is simply asked again.
        if (answer_.key == NavigationKey::kNone) {
            std::string& first = answer_.first;
            if (first == "y" || answer_.whole == 1) first = "Y";
            if (first == "Y") return true;
            if (first == "n" || first == "0") first = "N";
            if (first == "N") return false;
        }
        ShowMessage(kYesOrNoAgain);
    }
}

bool Input::ConfirmSure() {
    return AskYesNo(kAreYouSure);
}

namespace {

// The answers of the two direction questions, each taken by its letter in either case or by its digit on
// the number pad. In the order they are tried: a 6 means stage left even when the answer begins with
// another letter.
constexpr std::array<Direction, 3> kSides = {{
    {'L', 6, ScreenLabels::kStageLeft},
    {'R', 4, ScreenLabels::kStageRight},
    {'C', 5, ScreenLabels::kStageCenter},
}};
constexpr std::array<Direction, 3> kUpDown = {{
    {'U', 8, ScreenLabels::kUpstage},
    {'D', 2, ScreenLabels::kDownstage},
    {'O', 5, ScreenLabels::kOnPlaster},
}};

}  // namespace

Direction Input::AskDirection(std::string_view prompt, std::span<const Direction> directions,
                              std::string_view again) {
    for (;;) {
        ReadAnswer(prompt);
        if (answer_.key != NavigationKey::kNone) {
            ShowMessage(ScreenLabels::kFunctionKeyNotValid);
            continue;
        }
        char first = static_cast<char>(std::toupper(static_cast<unsigned char>(answer_.first[0])));
        for (const Direction& direction : directions) {
            if (first == direction.letter || answer_.whole == direction.digit) return direction;
        }
        ShowMessage(again);
    }
}

Direction Input::AskSide() {
    return AskDirection(kSidePrompt, kSides, kSideAgain);
}

Direction Input::AskUpDown() {
    return AskDirection(kUpDownPrompt, kUpDown, kUpDownAgain);
}

}  // namespace rigbook
