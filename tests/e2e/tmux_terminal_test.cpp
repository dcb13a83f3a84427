// The terminal the end-to-end tests drive: a prompt counts only where rigbook asks it, on row 23, and the
// terminal leaves nothing behind.
#include "e2e/tmux_terminal.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace rigbook::testing {
namespace {

TEST(TmuxTerminalTest, APromptCountsOnRow23OnlyAndTheSocketGoesWithTheTerminal) {
    if (!TmuxTerminal::Available()) GTEST_SKIP() << "tmux is not installed";
    std::filesystem::path own_directory;
    {
        // "FOCUS" waiting as a prompt would, but on row 1; "DIMMER" on row 23.
        TmuxTerminal terminal("printf 'FOCUS%34s?' ''; printf '\\033[23;1HDIMMER%33s? ' ''; sleep 30");
        own_directory = terminal.directory().parent_path();
        ASSERT_TRUE(terminal.WaitForPrompt("DIMMER")) << terminal.Capture();
        EXPECT_TRUE(terminal.WaitFor("FOCUS")) << terminal.Capture();
        EXPECT_FALSE(terminal.WaitForPrompt("FOCUS", 300)) << terminal.Capture();
        EXPECT_FALSE(terminal.WaitForPrompt("DIMMER NAME", 300)) << terminal.Capture();

        bool socket_inside = false;
        for (const auto& entry : std::filesystem::directory_iterator(own_directory)) {
            socket_inside = socket_inside || entry.is_socket();
        }
        EXPECT_TRUE(socket_inside) << own_directory;
    }
    EXPECT_FALSE(std::filesystem::exists(own_directory)) << own_directory;
}

}  // namespace
}  // namespace rigbook::testing
