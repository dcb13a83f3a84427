// The real binary in a real terminal: a lighting position entered and reviewed with real function keys.
#include <gtest/gtest.h>

#include <fstream>

#include "e2e/tmux_terminal.h"
#include "model/project.h"
#include "storage/project_file.h"

namespace rigbook::testing {
namespace {

// Enters a lighting position through rigbook's prompts, then changes to its review and back to the
// main menu, and separately loads a project file whose position name holds undrawable bytes. Every
// answer waits for the screen that asks for it, because keys sent too early could land in another
// prompt. The review is compared row by row with its spacing, so both the values and their columns
// are checked.
TEST(VenueEndToEndTest, EntersAPositionAndKeepsAFieldWithF1) {
    if (!TmuxTerminal::Available()) GTEST_SKIP() << "tmux is not installed";
    TmuxTerminal terminal(RIGBOOK_BINARY);
    ASSERT_TRUE(terminal.WaitForPrompt("YOUR CHOICE")) << terminal.Capture();
    terminal.Answer("1");
    ASSERT_TRUE(terminal.WaitFor("ARE YOU USING POSITION  1")) << terminal.Capture();
    terminal.Answer("Y");
    ASSERT_TRUE(terminal.WaitFor("DO NOT USE QUOTATION MARKS!")) << terminal.Capture();
    terminal.Answer("1ST ELECTRIC");
    // Only the prompt row counts here, so the word LENGTH elsewhere on the screen cannot end the
    // wait early.
    ASSERT_TRUE(terminal.WaitForPrompt("LENGTH"));
    terminal.Answer("40");
    ASSERT_TRUE(terminal.WaitForPrompt("HEIGHT"));
    terminal.Answer("18.5");
    ASSERT_TRUE(terminal.WaitFor("LOCATE STAGE RIGHT MOST END OF POSITION")) << terminal.Capture();
    terminal.Answer("4");
    ASSERT_TRUE(terminal.WaitForPrompt("HOW FAR STAGE RIGHT"));
    terminal.Answer("20");
    // This text is 40 characters long, and WaitForPrompt compares the first 39. The last question
    // mark is the one it expects at column 40 in any case.
    ASSERT_TRUE(terminal.WaitForPrompt("UP, DOWNSTAGE, ON PLASTER? [8, 5, or 2]?"));
    terminal.Answer("8");
    ASSERT_TRUE(terminal.WaitForPrompt("HOW FAR UPSTAGE"));
    terminal.Answer("3.5");
    ASSERT_TRUE(terminal.WaitFor("DISPLAY OF EXISTING LIGHTING POSITION")) << terminal.Capture();

    // Field 2 again from the review; F1 (GO ON) keeps the length and the review comes back.
    terminal.Answer("2");
    ASSERT_TRUE(terminal.WaitForPrompt("LENGTH")) << terminal.Capture();
    terminal.Press("F1");
    // The wait for the prompt comes before the capture, so that the rows below are read from the
    // review and not from the field just left.
    ASSERT_TRUE(terminal.WaitForPrompt("YOUR CHOICE")) << terminal.Capture();
    std::string review = terminal.Capture();
    for (const char* row :
         {"<1> POSITION NAME  1ST ELECTRIC         1", "<2> LENGTH          40", "<3> HEIGHT          18.5",
          "<4> STAGE RIGHT     20", "<5> UPSTAGE          3.5"}) {
        EXPECT_NE(review.find(row), std::string::npos) << row << "\n" << review;
    }
    terminal.Press("F10");  // MENU
    EXPECT_TRUE(terminal.WaitFor("MAIN MENU")) << terminal.Capture();
}

TEST(VenueEndToEndTest, AByteThatCannotBeDrawnKeepsTheColumns) {
    if (!TmuxTerminal::Available()) GTEST_SKIP() << "tmux is not installed";
    TmuxTerminal terminal(RIGBOOK_BINARY);
    Project venue = NewProject("12-22-2026");
    // The name is split in two because a hex escape takes every hex digit after it: written in one
    // piece, the B would become part of the last escape.
    venue.positions[1] = {
        "A\xff\xfe"
        "B",
        40, 200, -20, 50};
    // The work directory exists only once the terminal does, so the file is written while rigbook
    // is already running and is read later through its menu.
    std::ofstream(terminal.directory() / "ODD.DAT", std::ios::binary) << ProjectFileText(venue);
    ASSERT_TRUE(terminal.WaitForPrompt("YOUR CHOICE")) << terminal.Capture();
    for (const char* answer : {"7", "Y", "Y", "1", "Y", "ODD", "1"}) {
        terminal.Answer(answer);
        // The answer leaves the prompt only when it has been taken, which keeps the next one from
        // being typed behind it.
        ASSERT_TRUE(terminal.WaitForGone(std::string("? ") + answer)) << terminal.Capture();
    }
    ASSERT_TRUE(terminal.WaitFor("DISPLAY OF EXISTING LIGHTING POSITION")) << terminal.Capture();
    // Each of the two bytes is drawn as one question mark, so the name fills four columns and the
    // position number after it stays in its place.
    EXPECT_NE(terminal.Capture().find("<1> POSITION NAME  A??B                 1"), std::string::npos)
        << terminal.Capture();
}

}  // namespace
}  // namespace rigbook::testing
