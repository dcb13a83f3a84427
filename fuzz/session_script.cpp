// The script's byte code: each step is a kind byte and the bytes its kind needs. Missing bytes read as 0,
// so that every input is a script.
#include "fuzz/session_script.h"

#include <algorithm>
#include <array>

namespace rigbook::fuzz {

namespace {

// The values are the byte codes of the script format: DecodeScript takes a step's first byte
// modulo kKinds, and ScriptBytes writes the same values. Inserting or reordering a kind changes
// what saved scripts mean, and adding one changes the modulus too, so kKinds must stay last.
enum Kind {
    kChoice,
    kNumber,
    kOddNumber,
    kShortText,
    kLongText,
    kSoftKey,
    kEmpty,
    kStopKey,
    kYesNo,
    kName,
    kTypedWord,
    kKinds,
};

constexpr int kMostChoice = 16;
// An exclusive bound: the decoder takes the length byte modulo this, so a short text has 0 to 11
// characters.
constexpr size_t kMostShortText = 12;
constexpr int kFirstPrintable = 0x20;
// 0x7f - 0x20 = 95 characters, from the space to "~"; 0x7f itself is left out.
constexpr int kPrintables = 0x7f - kFirstPrintable;
constexpr size_t kShortestLongText = 18;

// Numbers at the edges of what an answer, a 16-bit field or the one-decimal conversion can hold.
constexpr std::array<std::string_view, 16> kOddNumbers = {"99999999999999999999",
                                                          "-99999999999",
                                                          "1E30",
                                                          "-1E30",
                                                          "3276.8",
                                                          "-3276.9",
                                                          "32767",
                                                          "-32768",
                                                          "2.5",
                                                          "-0.5",
                                                          "12.25",
                                                          "1e309",
                                                          ".5",
                                                          "7X",
                                                          "3200.5",
                                                          "-.5"};
constexpr std::array<int, 6> kSoftKeys = {1, 2, 3, 5, 7, 9};
constexpr std::array<std::string_view, 4> kYesNoAnswers = {"Y", "N", "1", "0"};
// Names for the save screen's prompts: plain names, the name of a file that is there, and prefixes that try
// to leave the directory (a leading separator, "..").
constexpr std::array<std::string_view, 12> kNames = {
    "SHOW",    "NEW", "show",  "..\\", "\\",       "..\\..\\X\\",
    "\\TMP\\", "A:",  "SUB\\", "..",   "PRINT001", "SHOW.DAT"};
// The navigation words typed as text, in capitals and not.
constexpr std::array<std::string_view, 7> kTypedWords = {"GO ON", "SKIP", "BACK", "COPY",
                                                         "ZERO",  "MENU", "go on"};

// Hands out the script byte by byte and gives 0 past the end. A script cut off inside a step
// therefore still decodes: a lone kNumber byte becomes the line "0".
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
    bool done() const { return at_ >= bytes_.size(); }
    // The cast to unsigned char keeps a byte such as 0xff at 255. Where char is signed it would
    // come out as -1, and the remainders taken from it would be negative table indexes.
    int Next() { return done() ? 0 : static_cast<unsigned char>(bytes_[at_++]); }

private:
    std::string_view bytes_;
    size_t at_ = 0;
};

ScriptedConsole::Step Line(std::string text) {
    return {ScriptedConsole::Step::Kind::kLine, std::move(text), 0};
}

// The inverse of the decoder's table lookups. A text that is not in the table gives N, which the
// decoder's modulo turns into 0, the first entry.
template <size_t N>
int IndexOf(const std::array<std::string_view, N>& table, std::string_view text) {
    return static_cast<int>(std::find(table.begin(), table.end(), text) - table.begin());
}

}  // namespace

std::vector<ScriptedConsole::Step> DecodeScript(std::string_view bytes) {
    std::vector<ScriptedConsole::Step> steps;
    ByteReader in(bytes);
    // The end of the bytes is tested only between steps, so the last step may run past it on
    // zeros. Each pass reads at least the kind byte, so the loop ends even without the step limit.
    while (!in.done() && steps.size() < kMostScriptSteps) {
        // The modulo makes each byte value a kind: with 11 kinds, 12 reads as 1, which is kNumber.
        switch (in.Next() % kKinds) {
            case kChoice: steps.push_back(Line(std::to_string(in.Next() % kMostChoice))); break;
            case kNumber: {
                int high = in.Next();
                int low = in.Next();
                // High byte first, then read as a signed 16-bit number: 0xff and 0xfe make 0xfffe,
                // typed as "-2".
                steps.push_back(Line(std::to_string(static_cast<int16_t>(high << 8 | low))));
                break;
            }
            case kOddNumber:
                steps.push_back(Line(std::string(kOddNumbers[in.Next() % kOddNumbers.size()])));
                break;
            case kShortText: {
                size_t length = static_cast<size_t>(in.Next()) % kMostShortText;
                std::string text;
                while (text.size() < length)
                    text += static_cast<char>(kFirstPrintable + in.Next() % kPrintables);
                steps.push_back(Line(text));
                break;
            }
            case kLongText: {
                // 18 to 273 characters, all the same one, so three input bytes are enough for a
                // very long answer.
                size_t length = kShortestLongText + static_cast<size_t>(in.Next());
                char c = static_cast<char>(kFirstPrintable + in.Next() % kPrintables);
                steps.push_back(Line(std::string(length, c)));
                break;
            }
            case kSoftKey:
                steps.push_back(
                    {ScriptedConsole::Step::Kind::kSoftKey, "", kSoftKeys[in.Next() % kSoftKeys.size()]});
                break;
            case kEmpty: steps.push_back(Line("")); break;
            case kStopKey: steps.push_back({ScriptedConsole::Step::Kind::kStopKey, "", 0}); break;
            case kYesNo:
                steps.push_back(Line(std::string(kYesNoAnswers[in.Next() % kYesNoAnswers.size()])));
                break;
            case kName: steps.push_back(Line(std::string(kNames[in.Next() % kNames.size()]))); break;
            case kTypedWord:
                steps.push_back(Line(std::string(kTypedWords[in.Next() % kTypedWords.size()])));
                break;
        }
    }
    return steps;
}

// Writes the kind byte and then one byte for each value, keeping only the low 8 bits. The values
// must come in the number and order in which DecodeScript reads them for that kind, or the steps
// after it are read out of place.
ScriptBytes& ScriptBytes::Put(int kind, std::initializer_list<int> values) {
    bytes_ += static_cast<char>(kind);
    for (int value : values) bytes_ += static_cast<char>(value);
    return *this;
}

ScriptBytes& ScriptBytes::Choice(int number) {
    return Put(kChoice, {number});
}

ScriptBytes& ScriptBytes::Number(int16_t number) {
    // Going through uint16_t keeps the shift free of the sign: -2 becomes 0xfffe, written as 255
    // and 254, which the decoder joins to -2 again.
    auto bits = static_cast<uint16_t>(number);
    return Put(kNumber, {bits >> 8, bits & 0xff});
}

ScriptBytes& ScriptBytes::Text(std::string_view text) {
    // Cut to 11 characters, because a length byte of 12 would decode as 12 % 12 = 0 and the
    // characters after it would be read as new steps.
    text = text.substr(0, kMostShortText - 1);
    Put(kShortText, {static_cast<int>(text.size())});
    // The decoder adds kFirstPrintable back: "A" (0x41) is written as 33 and read as 0x20 + 33.
    // Only characters from 0x20 to 0x7e come back as they were.
    for (char c : text) bytes_ += static_cast<char>(c - kFirstPrintable);
    return *this;
}

ScriptBytes& ScriptBytes::SoftKey(int key) {
    // The script holds the key's place in kSoftKeys and not its number: key 5 is written as 3. The
    // order of that table is thus part of the format, as it is for the answers and names below.
    int index = static_cast<int>(std::find(kSoftKeys.begin(), kSoftKeys.end(), key) - kSoftKeys.begin());
    return Put(kSoftKey, {index});
}

ScriptBytes& ScriptBytes::Empty() {
    return Put(kEmpty);
}

ScriptBytes& ScriptBytes::Stop() {
    return Put(kStopKey);
}

ScriptBytes& ScriptBytes::Yes() {
    return Put(kYesNo, {IndexOf(kYesNoAnswers, "Y")});
}

ScriptBytes& ScriptBytes::No() {
    return Put(kYesNo, {IndexOf(kYesNoAnswers, "N")});
}

ScriptBytes& ScriptBytes::Name(std::string_view name) {
    return Put(kName, {IndexOf(kNames, name)});
}

}  // namespace rigbook::fuzz
