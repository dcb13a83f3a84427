// The real binary in a real terminal: the main menu, the messages, function keys and a clean exit.
#include <gtest/gtest.h>
#include <signal.h>

#include <fstream>
#include <string>

#include "e2e/rigbook_process.h"
#include "e2e/tmux_terminal.h"
#include "support/shell_output.h"

namespace rigbook::testing {
namespace {

// Runs the rigbook binary in a tmux pane, sends it keys and polls the captured screen until an
// expected text appears or a timeout passes. Every test builds its own TmuxTerminal, so neither
// screen nor files carry over from one to the next. Keys are sent only after a wait has shown that
// rigbook is ready for them. The tests of how rigbook ends have the pane's shell print the exit
// status, and some also the terminal mode, after it. The command-line test uses no tmux and reads
// the output of a plain shell command.
constexpr const char* kBinary = RIGBOOK_BINARY;

class FrameEndToEndTest : public ::testing::Test {
protected:
    // A skip raised in SetUp also keeps the test body from running, so no test here has to ask for
    // tmux itself.
    void SetUp() override {
        if (!TmuxTerminal::Available()) GTEST_SKIP() << "tmux is not installed";
    }
};

TEST_F(FrameEndToEndTest, MainMenuMessagesAndFunctionKeys) {
    TmuxTerminal terminal(kBinary);
    ASSERT_TRUE(terminal.WaitForPrompt("YOUR CHOICE")) << terminal.Capture();
    std::string screen = terminal.Capture();
    EXPECT_NE(screen.find("                             MAIN MENU"), std::string::npos) << screen;
    EXPECT_NE(screen.find("<11> EXIT THE PROGRAM"), std::string::npos) << screen;
    EXPECT_NE(screen.find("1GO ON  2SKIP   3BACK"), std::string::npos) << screen;

    // Enter alone is an empty answer, which counts as 0 and so falls below the lowest choice, 1.
    terminal.Press("Enter");
    EXPECT_TRUE(terminal.WaitFor("RESPONSE TOO LOW, LIMIT =  1")) << terminal.Capture();

    terminal.Press("F9");
    EXPECT_TRUE(terminal.WaitFor("FUNCTION KEY NOT VALID")) << terminal.Capture();
    // A new message has to replace the one before it, not stand beside it.
    EXPECT_TRUE(terminal.WaitForGone("RESPONSE TOO LOW")) << terminal.Capture();

    // ESC and a digit stand for a function key on terminals that keep F1 to F10 for themselves.
    terminal.Answer("12");
    EXPECT_TRUE(terminal.WaitFor("RESPONSE TOO HIGH, LIMIT =  11")) << terminal.Capture();
    // The two calls run tmux twice, so ESC and the digit reach rigbook apart and it has to join
    // them into F1 itself.
    terminal.Press("Escape");
    terminal.Type("1");
    EXPECT_TRUE(terminal.WaitFor("FUNCTION KEY NOT VALID")) << terminal.Capture();
}

TEST_F(FrameEndToEndTest, BackspaceEditsTheTypedLine) {
    TmuxTerminal terminal(kBinary);
    ASSERT_TRUE(terminal.WaitForPrompt("YOUR CHOICE"));
    // 119 less its last digit is 11, the exit choice, which asks for confirmation. Were the
    // Backspace lost, 119 would be over the limit of 11 and the quit question would not come.
    terminal.Type("119");
    ASSERT_TRUE(terminal.WaitFor("? 119"));
    terminal.Press("BSpace");
    terminal.Press("Enter");
    EXPECT_TRUE(terminal.WaitFor("DO YOU REALLY WANT TO QUIT NOW?")) << terminal.Capture();
}

TEST_F(FrameEndToEndTest, InterruptKeysDoNotEndTheProgram) {
    TmuxTerminal terminal(kBinary);
    ASSERT_TRUE(terminal.WaitForPrompt("YOUR CHOICE"));
    terminal.Press("C-c");
    // Press hands its text to the shell unquoted: the four backslashes are two in the string, and
    // the shell leaves one, which makes Ctrl-\, the quit key of a terminal in its normal mode.
    terminal.Press("C-\\\\");
    terminal.Answer("0");
    EXPECT_TRUE(terminal.WaitFor("RESPONSE TOO LOW")) << terminal.Capture();
    // The session holds only this program, so tmux would have no session left to list had rigbook
    // ended.
    EXPECT_TRUE(terminal.Running());
}

TEST_F(FrameEndToEndTest, ExitGivesTheTerminalBack) {
    TmuxTerminal terminal(RigbookThenTerminalState());
    ASSERT_TRUE(terminal.WaitForPrompt("YOUR CHOICE"));
    terminal.Answer("11");
    ASSERT_TRUE(terminal.WaitFor("ARE YOU SURE?"));
    terminal.Answer("1");
    ASSERT_TRUE(terminal.WaitFor("RIGBOOK-ENDED-0")) << terminal.Capture();
    EXPECT_TRUE(terminal.WaitFor("icanon echo")) << terminal.Capture();
    // The shell's lines are on the screen by now, so a menu still visible would mean that rigbook
    // had not restored the screen it found.
    EXPECT_EQ(terminal.Capture().find("MAIN MENU"), std::string::npos) << terminal.Capture();
}

TEST_F(FrameEndToEndTest, FatalSignalsGiveTheTerminalBack) {
    // A hang-up, a kill from another window, a failed assertion or uncaught exception (SIGABRT), a stray
    // user signal: each ends rigbook, and none may leave the terminal without echo.
    for (int signal_number : {SIGTERM, SIGHUP, SIGABRT, SIGUSR1}) {
        // Each signal ends its rigbook, so each round needs a new terminal.
        TmuxTerminal terminal(RigbookThenTerminalState());
        ASSERT_TRUE(terminal.WaitForPrompt("YOUR CHOICE"));
        pid_t pid = RigbookPid(terminal);
        // The pid reads as 0 when the file is not there, and kill with pid 0 would signal the
        // test's own process group.
        ASSERT_GT(pid, 0);
        ASSERT_EQ(kill(pid, signal_number), 0);
        EXPECT_TRUE(terminal.WaitFor("icanon echo")) << signal_number << "\n" << terminal.Capture();
    }
}

TEST_F(FrameEndToEndTest, SuspendAndResumeRedrawsTheScreen) {
    // Stopping and fg need a shell with job control, hence an interactive bash; the two options
    // keep the user's startup files from changing its behaviour.
    TmuxTerminal terminal("bash --norc --noprofile -i");
    terminal.Answer(kBinary);
    ASSERT_TRUE(terminal.WaitForPrompt("YOUR CHOICE")) << terminal.Capture();
    // Typed without Enter: the half-finished answer must be back behind the question mark after
    // fg.
    terminal.Type("5");
    terminal.Press("C-z");
    ASSERT_TRUE(terminal.WaitFor("Stopped")) << terminal.Capture();
    EXPECT_TRUE(terminal.WaitForGone("MAIN MENU")) << terminal.Capture();
    terminal.Answer("fg");
    EXPECT_TRUE(terminal.WaitFor("MAIN MENU")) << terminal.Capture();
    EXPECT_TRUE(terminal.WaitFor("YOUR CHOICE                            ? 5")) << terminal.Capture();
}

TEST_F(FrameEndToEndTest, AKeyboardThatGoesAwayEndsTheProgramInsteadOfSpinning) {
    // rigbook shows its screen in one window and reads its keys from the terminal of another; closing that
    // one takes the keyboard away without a hang-up signal to rigbook.
    TmuxTerminal terminal("sleep 60");
    // Asked before the second window opens, because PaneTty answers for the window shown now.
    std::string keyboard = terminal.PaneTty();
    ASSERT_FALSE(keyboard.empty());
    terminal.OpenWindow(std::string(kBinary) + " < " + keyboard + " 2>&1; echo RIGBOOK-ENDED-$?; sleep 30");
    ASSERT_TRUE(terminal.WaitForPrompt("YOUR CHOICE")) << terminal.Capture();
    // Window 0 is the sleeping one that lends its terminal; rigbook's own window stays open to
    // show how it ended.
    terminal.CloseWindow(0);
    EXPECT_TRUE(terminal.WaitFor("RIGBOOK-ENDED-1")) << terminal.Capture();
    EXPECT_TRUE(terminal.WaitFor("rigbook: the terminal has gone away")) << terminal.Capture();
}

TEST_F(FrameEndToEndTest, SmallWindowShowsANoticeUntilItGrows) {
    // Both measures are below the minimum. The resize then goes to exactly 80 x 25, so the minimum
    // itself must be enough.
    TmuxTerminal terminal(kBinary, 60, 20);
    ASSERT_TRUE(terminal.WaitFor("needs a window of at least 80 x 25")) << terminal.Capture();
    terminal.Resize(80, 25);
    EXPECT_TRUE(terminal.WaitFor("MAIN MENU")) << terminal.Capture();
}

TEST(CommandLineTest, OptionsAndTheNeedForATerminal) {
    // Status 0 is for an option that only prints, 2 for a command line that is wrong, and 1 for a
    // good one without a terminal. With --printer=lp the option is accepted, so the run gets as
    // far as the terminal check and ends with 1.
    struct Case {
        std::string arguments;
        int status;
        std::string output;
    } cases[] = {
        {"--help", 0, "usage: rigbook"},
        {"--version", 0, "rigbook "},
        {"--colour", 2, "rigbook: unknown option '--colour'"},
        {"--printer", 2, "rigbook: option '--printer' needs COMMAND"},
        {"", 1, "rigbook: needs an interactive terminal"},
        {"--printer=lp", 1, "rigbook: needs an interactive terminal"},
    };
    for (const Case& c : cases) {
        // Input from /dev/null is what makes the terminal check fail, and 2>&1 brings the error
        // messages into the output compared below.
        std::string command = std::string(kBinary) + " " + c.arguments + " </dev/null 2>&1";
        ShellOutput run = RunShellCommand(command);
        EXPECT_EQ(run.status, c.status) << c.arguments;
        EXPECT_NE(run.out.find(c.output), std::string::npos) << c.arguments << ": " << run.out;
    }
}

}  // namespace
}  // namespace rigbook::testing
