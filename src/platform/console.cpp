// Line input and soft keys shared by both console backends.
#include "platform/console.h"

#include <algorithm>

namespace rigbook {

namespace {
constexpr std::string_view kInputMark = "? ";
constexpr char kQuote = '"';
constexpr char kComma = ',';
}  // namespace

void Console::SetSoftKey(int key, std::string text) {
    // Slot 0 can't be assigned, so it stays empty for SoftKey to return when asked for a key below
    // 1; a key above 10 gets key 10's text there.
    if (key >= 1 && key <= kSoftKeys) soft_keys_[key] = std::move(text);
}

const std::string& Console::SoftKey(int key) const {
    return soft_keys_[std::clamp(key, 0, kSoftKeys)];
}

void Console::ShowKeyLine() {
    // Each key shows its number and the first six characters of its text, eight columns a key.
    std::string line;
    for (int key = 1; key <= kSoftKeys; ++key) {
        std::string label = std::to_string(key);
        for (char c : soft_keys_[key]) {
            if (c != kEnter && label.size() < 2 + 6) label += c;
        }
        label.resize(std::max<size_t>(label.size(), 8), ' ');
        // Nine labels of eight columns fill 72, so the last key takes the 8 left of 80.
        line += label.substr(0, key == kSoftKeys ? Screen::kColumns - line.size() : 8);
    }
    screen_.ShowKeyLine(line);
}

std::string Console::ReadLine() {
    screen_.Print(kInputMark);
    // Columns count from 1 and the cursor's own is still free: at column 3 of 80, room is 78.
    int room = Screen::kColumns - screen_.column() + 1;
    std::string typed = ReadTypedLine(std::max(room, 0));
    screen_.LineEnd();
    return typed;
}

std::string Console::TakeAnswer(std::string_view line) {
    size_t start = line.find_first_not_of(' ');
    // A blank line must leave here, as front() needs a character.
    if (start == std::string_view::npos) return "";
    line.remove_prefix(start);
    std::string_view answer;
    if (line.front() == kQuote) {
        line.remove_prefix(1);
        // Without a closing quote, find gives npos and substr keeps the rest, commas included.
        answer = line.substr(0, line.find(kQuote));
    } else {
        answer = line.substr(0, line.find(kComma));
    }
    std::string result(answer);
    // Only an unquoted answer can still hold quotes: AB"C, D gives ABC.
    std::erase(result, kQuote);
    return result;
}

}  // namespace rigbook
