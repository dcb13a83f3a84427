// Ctrl-S and Ctrl-Q in a real terminal: with the terminal's flow control on, Ctrl-S would stop every
// screen until Ctrl-Q, which looks like a frozen program. rigbook turns it off while it owns the terminal.
#include <gtest/gtest.h>

#include "e2e/tmux_terminal.h"

namespace rigbook::testing {
namespace {

TEST(FlowControlEndToEndTest, CtrlSDoesNotFreezeTheScreen) {
    if (!TmuxTerminal::Available()) GTEST_SKIP() << "tmux is not installed";
    TmuxTerminal terminal(RIGBOOK_BINARY);
    ASSERT_TRUE(terminal.WaitForPrompt("YOUR CHOICE")) << terminal.Capture();
    terminal.Press("C-s");
    terminal.Answer("1");
    EXPECT_TRUE(terminal.WaitFor("ARE YOU USING POSITION  1", 5000)) << terminal.Capture();
}

}  // namespace
}  // namespace rigbook::testing
