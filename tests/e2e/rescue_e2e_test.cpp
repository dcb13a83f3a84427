// The real binary in a real terminal when the terminal goes away: typed work rescued to RESCUE.DAT on a
// hang-up or a kill, the notice at the next start; and the terminals rigbook refuses or must not be
// confused by.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "e2e/rigbook_process.h"
#include "e2e/tmux_terminal.h"
#include "model/project.h"
#include "storage/project_file.h"

namespace rigbook::testing {
namespace {

namespace fs = std::filesystem;

// Ends rigbook by closing its window or by a signal, then compares the files left in the
// terminal's work directory with the text ProjectFileText gives for the same project. Answers go
// in one at a time, each awaited until it has left the prompt, so the project's state is known
// when the end comes. A second group of tests covers unknown or limited terminal types and the
// notice shown during printing. Each terminal has a work directory of its own, so rescue files of
// different tests never meet.
constexpr const char* kBinary = RIGBOOK_BINARY;

class RescueEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!TmuxTerminal::Available()) GTEST_SKIP() << "tmux is not installed";
    }
};

// Looks up to 500 times, 20 ms apart, so it gives up after about ten seconds, like the default
// screen waits. It is needed where rigbook's window is closed and no screen can tell that it has
// finished.
bool WaitForFile(const fs::path& path) {
    for (int tries = 0; tries < 500; ++tries) {
        if (fs::exists(path)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// Binary mode keeps line ends as they are for an exact comparison. A file that cannot be opened
// reads as an empty text, so the comparison fails instead of throwing.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Types the answers one by one, each once the one before has been taken.
void Answer(TmuxTerminal& terminal, std::initializer_list<const char*> answers) {
    for (const char* answer : answers) {
        terminal.Answer(answer);
        ASSERT_TRUE(terminal.WaitForGone(std::string("? ") + answer)) << terminal.Capture();
    }
}

// The position typed in the tests below, as a save would write it.
std::string FileWithFrontOfHouse() {
    Project project = NewProject("");
    // The typed 18.5 is held in tenths as 185 and 3.5 as 35, while 40 and 20 stay whole. Stage
    // right and upstage are the negative directions, hence -20 and -35.
    project.positions[1] = {"FOH", 40, 185, -20, -35};
    return ProjectFileText(project);
}

TEST_F(RescueEndToEndTest, ClosingTheWindowRescuesTheTypedPositionAndTheNextStartTellsWhere) {
    TmuxTerminal terminal("sleep 600");  // keeps the tmux server while rigbook's window is closed
    terminal.OpenWindow(kBinary);
    ASSERT_TRUE(terminal.WaitFor("YOUR CHOICE")) << terminal.Capture();
    // Position 1 is taken into use, then named and measured; 4 answers stage right before the 20,
    // and 8 answers upstage before the 3.5.
    Answer(terminal, {"1", "Y", "FOH", "40", "18.5", "4", "20", "8", "3.5"});
    ASSERT_TRUE(terminal.WaitFor("DISPLAY OF EXISTING LIGHTING POSITION")) << terminal.Capture();

    // Window 0 holds the sleep and window 1 rigbook, so this hangs up rigbook's terminal and
    // leaves the tmux server alive for the next start.
    terminal.CloseWindow(1);
    const fs::path rescue = terminal.directory() / "RESCUE.DAT";
    ASSERT_TRUE(WaitForFile(rescue));
    EXPECT_EQ(ReadFile(rescue), FileWithFrontOfHouse());

    terminal.OpenWindow(kBinary);
    ASSERT_TRUE(terminal.WaitFor("YOUR CHOICE")) << terminal.Capture();
    std::string screen = terminal.Capture();
    // The line breaks on both sides require the notice to have a row to itself, with nothing
    // before or after it.
    EXPECT_NE(screen.find("\nUNSAVED WORK WAS RESCUED TO RESCUE.DAT\n"), std::string::npos) << screen;
    // It is an ordinary project file, read through the save screen.
    Answer(terminal, {"7", "Y", "Y", "1", "Y", "RESCUE", "1"});
    // The last answer was the main menu's choice 1 again: position 1 is now in use, so it is shown
    // for review instead of being asked for.
    ASSERT_TRUE(terminal.WaitFor("DISPLAY OF EXISTING LIGHTING POSITION")) << terminal.Capture();
    EXPECT_NE(terminal.Capture().find("<1> POSITION NAME  FOH"), std::string::npos) << terminal.Capture();
}

TEST_F(RescueEndToEndTest, AKillRescuesToTheNextFreeNameAndGivesTheTerminalBack) {
    TmuxTerminal terminal(RigbookThenTerminalState());
    ASSERT_TRUE(terminal.WaitFor("YOUR CHOICE")) << terminal.Capture();
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the kill and its name is already taken.
    std::ofstream(terminal.directory() / "RESCUE.DAT") << "AN EARLIER RESCUE";
    Answer(terminal, {"1", "Y", "FOH"});  // the name is kept the moment it is typed
    pid_t pid = RigbookPid(terminal);
    // A pid of 0 means that the file could not be read; kill would then signal the test's own
    // process group.
    ASSERT_GT(pid, 0);
    ASSERT_EQ(kill(pid, SIGTERM), 0);
    // Status 1 shows that rigbook handled the signal and exited itself; a process killed outright
    // by SIGTERM would show as 143, which is 128 + 15.
    EXPECT_TRUE(terminal.WaitFor("RIGBOOK-ENDED-1")) << terminal.Capture();
    EXPECT_TRUE(terminal.WaitFor("icanon echo")) << terminal.Capture();
    EXPECT_TRUE(terminal.WaitFor("rigbook: unsaved work rescued to")) << terminal.Capture();
    EXPECT_EQ(ReadFile(terminal.directory() / "RESCUE.DAT"), "AN EARLIER RESCUE");
    // Only the name had been typed, so everything else must be as in a new project.
    Project project = NewProject("");
    project.positions[1].name = "FOH";
    EXPECT_EQ(ReadFile(terminal.directory() / "RESCUE1.DAT"), ProjectFileText(project));
}

TEST_F(RescueEndToEndTest, WorkAlreadySavedIsNotRescued) {
    TmuxTerminal terminal(RigbookThenTerminalState());
    ASSERT_TRUE(terminal.WaitFor("YOUR CHOICE")) << terminal.Capture();
    Answer(terminal, {"1", "Y", "FOH"});
    terminal.Press("F10");
    ASSERT_TRUE(terminal.WaitFor("MAIN MENU")) << terminal.Capture();
    // The 2 chooses saving, where the rescue test above answers 1 to read a file. SHOW is typed
    // without its ending and becomes SHOW.DAT.
    Answer(terminal, {"7", "Y", "Y", "2", "Y", "Y", "SHOW"});
    ASSERT_TRUE(terminal.WaitFor("MAIN MENU")) << terminal.Capture();
    ASSERT_EQ(kill(RigbookPid(terminal), SIGHUP), 0);
    // The end has to be seen first: looked for any earlier, a missing rescue file would prove
    // nothing.
    EXPECT_TRUE(terminal.WaitFor("RIGBOOK-ENDED-1")) << terminal.Capture();
    EXPECT_TRUE(fs::exists(terminal.directory() / "SHOW.DAT"));
    EXPECT_FALSE(fs::exists(terminal.directory() / "RESCUE.DAT"));
}

// Takes over the check for tmux and only gives the tests below a suite name of their own.
class TerminalEndToEndTest : public RescueEndToEndTest {};

TEST_F(TerminalEndToEndTest, ATerminalThatCannotMoveTheCursorIsRefusedAtStart) {
    struct Case {
        const char* term;
        const char* message;
    } cases[] = {
        {"dumb", "rigbook: the terminal type 'dumb' cannot move the cursor"},
        {"no-such-terminal", "rigbook: the terminal type 'no-such-terminal' is unknown"},
    };
    for (const Case& c : cases) {
        // TERM is set in front of the command inside the pane, so it replaces the type tmux gives
        // its programs. The sleep keeps the pane open, since the screen would be gone with the
        // last program.
        TmuxTerminal terminal(std::string("TERM=") + c.term + " " + kBinary +
                              "; echo RIGBOOK-ENDED-$?; sleep 30");
        EXPECT_TRUE(terminal.WaitFor("RIGBOOK-ENDED-1")) << terminal.Capture();
        // One look is enough: the ended line is printed after rigbook's message.
        EXPECT_NE(terminal.Capture().find(c.message), std::string::npos) << terminal.Capture();
    }
}

TEST_F(TerminalEndToEndTest, AFunctionKeyTheTerminalDoesNotNameTypesNothing) {
    // A vt100 names F1 to F4 only: F5 arrives as ESC [ 1 5 ~.
    TmuxTerminal terminal(std::string("TERM=vt100 ") + kBinary);
    ASSERT_TRUE(terminal.WaitFor("YOUR CHOICE")) << terminal.Capture();
    // F5 comes between the two digits, so any character leaking from its sequence would stand
    // between 1 and 2. The limit message then shows that the line was read as the number 12.
    terminal.Type("1");
    terminal.Press("F5");
    terminal.Type("2");
    ASSERT_TRUE(terminal.WaitFor("? 12")) << terminal.Capture();
    terminal.Press("Enter");
    EXPECT_TRUE(terminal.WaitFor("RESPONSE TOO HIGH, LIMIT =  11")) << terminal.Capture();
}

TEST_F(TerminalEndToEndTest, TheScreenSaysPrintingWhileAPrinterCommandRuns) {
    // The quoting makes the printer command a single argument; without it the pane's shell would
    // end rigbook's command at the semicolon. The two seconds of sleep keep the notice up far
    // longer than the 20 ms between looks.
    TmuxTerminal terminal(std::string(kBinary) + " --printer " + ShellQuote("sleep 2; cat >/dev/null"));
    ASSERT_TRUE(terminal.WaitFor("YOUR CHOICE")) << terminal.Capture();
    Answer(terminal, {"8", "Y", "N"});
    EXPECT_TRUE(terminal.WaitFor("PRINTING ...")) << terminal.Capture();
    EXPECT_TRUE(terminal.WaitFor("SENT TO sleep 2; cat >/dev/null")) << terminal.Capture();
    EXPECT_TRUE(terminal.WaitForGone("PRINTING ...")) << terminal.Capture();
}

}  // namespace
}  // namespace rigbook::testing
