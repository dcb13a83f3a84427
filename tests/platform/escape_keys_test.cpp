// The keys after ESC: ESC and a digit for a soft key, and escape sequences that the terminal description does
// not name swallowed whole rather than typed into the answer.
#include "platform/escape_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rigbook {
namespace {

// What a run of key codes types: ordinary keys as themselves, soft keys as "<Fn>".
std::string Typed(const std::vector<int>& keys) {
    EscapeKeys escape_keys;
    std::string typed;
    for (int key : keys) {
        EscapeKeys::Result result = escape_keys.Take(key);
        if (result.meaning == EscapeKeys::Meaning::kSoftKey)
            typed += "<F" + std::to_string(result.soft_key) + ">";
        if (result.meaning == EscapeKeys::Meaning::kKey)
            typed += key > 255 ? std::string("<KEY>") : std::string(1, static_cast<char>(key));
    }
    return typed;
}

std::vector<int> Keys(std::string_view text) {
    return std::vector<int>(text.begin(), text.end());
}

TEST(EscapeKeysTest, SoftKeysAndUnnamedSequences) {
    struct Case {
        const char* what;
        std::vector<int> keys;
        const char* typed;
    } cases[] = {
        {"plain keys", Keys("12 A"), "12 A"},
        {"ESC and a digit",
         Keys("\x1b"
              "1\x1b"
              "0"),
         "<F1><F10>"},
        {"ESC twice, then a digit",
         Keys("\x1b\x1b"
              "5"),
         "<F5>"},
        {"F5 on a vt100", Keys("1\x1b[15~2"), "12"},
        {"F10 on a vt100", Keys("\x1b[21~"), ""},
        {"a cursor key with a modifier", Keys("\x1b[1;5AX"), "X"},
        {"a single-shift key", Keys("\x1bOPX"), "X"},
        {"ESC and a letter types the letter", Keys("\x1bx"), "x"},
        {"a sequence broken off by Enter leaves the Enter", Keys("\x1b[1\r"), "\r"},
        {"a named key after ESC", {27, 265, '3'}, "<KEY>3"},
    };
    for (const Case& c : cases) EXPECT_EQ(Typed(c.keys), c.typed) << c.what;
}

TEST(EscapeKeysTest, ResetForgetsAnEscapeFromTheLastAnswer) {
    EscapeKeys escape_keys;
    escape_keys.Take(EscapeKeys::kEscape);
    escape_keys.Reset();
    EXPECT_EQ(escape_keys.Take('1').meaning, EscapeKeys::Meaning::kKey);
}

}  // namespace
}  // namespace rigbook
