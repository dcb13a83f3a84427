// Line input: the rules that make an answer from a typed line, the row limit, and the soft keys.
#include <gtest/gtest.h>

#include "platform/scripted_console.h"
#include "program.h"

namespace rigbook {
namespace {

// Leading blanks are dropped but trailing ones stay, as "12.5 FT " shows. A comma ends the answer
// unless it stands inside quotes, and text after a closing quote at the start is dropped.
TEST(ConsoleTest, LineInputRules) {
    struct Case {
        const char* typed;
        const char* answer;
    } cases[] = {
        {"   GO ON", "GO ON"},
        {"SMITH, JONES", "SMITH"},
        {"\"SMITH, JONES\" AND MORE", "SMITH, JONES"},
        {"\"UNCLOSED, QUOTE", "UNCLOSED, QUOTE"},
        {"SAY \"HI\"", "SAY HI"},
        {"", ""},
        {"     ", ""},
        {"12.5 FT ", "12.5 FT "},
        {",LEADING COMMA", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Console::TakeAnswer(c.typed), c.answer) << c.typed;
}

// The mark takes columns 40 and 41, which leaves columns 42 to 80: 39 of the 50 typed characters
// fit and the other 11 are lost.
TEST(ConsoleTest, ReadLinePrintsTheMarkAndCutsTheLineAtTheEndOfTheRow) {
    ScriptedConsole console;
    console.Type(std::string(50, 'A'));
    console.screen().MoveTo(23, 40);
    EXPECT_EQ(console.ReadLine(), std::string(39, 'A'));
    EXPECT_EQ(console.screen().TrimmedRow(23), std::string(39, ' ') + "? " + std::string(39, 'A'));
    EXPECT_EQ(console.screen().row(), 24);
}

// All seven presses wait in the script before the first read, so each key must bring its own end
// of line or the words would run together. Keys 9 and 10 share one word.
TEST(ConsoleTest, SoftKeysTypeTheirWordsAndAnswerThePrompt) {
    ScriptedConsole console;
    AssignSoftKeys(console);
    for (int key : {1, 2, 3, 5, 7, 9, 10}) console.PressSoftKey(key);
    const char* words[] = {"GO ON", "SKIP", "BACK", "COPY", "ZERO", "MENU", "MENU"};
    for (const char* word : words) EXPECT_EQ(console.ReadLine(), word);
}

TEST(ConsoleTest, AnEmptySoftKeyTypesNothingAndTheLineGoesOn) {
    ScriptedConsole console;
    AssignSoftKeys(console);
    console.PressSoftKey(4);
    console.Type("12");
    EXPECT_EQ(console.ReadLine(), "12");
}

// Each key has a slot of eight columns, number included, so a key without a word still holds its
// place.
TEST(ConsoleTest, KeyLineShowsTheSoftKeyWords) {
    ScriptedConsole console;
    AssignSoftKeys(console);
    console.ShowKeyLine();
    EXPECT_EQ(console.screen().TrimmedRow(25),
              "1GO ON  2SKIP   3BACK   4       5COPY   6       7ZERO   8       9MENU   10MENU");
}

// The poll uses up the stop key, so the second poll finds nothing and the read runs out of script.
TEST(ConsoleTest, PollTakesOnlyAWaitingStopKey) {
    ScriptedConsole console;
    EXPECT_FALSE(console.PollKey());
    console.PressStopKey();
    EXPECT_TRUE(console.PollKey());
    EXPECT_FALSE(console.PollKey());
    EXPECT_THROW(console.ReadLine(), ScriptEnded);
}

}  // namespace
}  // namespace rigbook
