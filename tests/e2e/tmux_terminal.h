// A real terminal for end-to-end tests: runs a command in a detached tmux session of 80 x 25, sends it real
// keys (function keys included) and reads the pane back.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace rigbook::testing {

class TmuxTerminal {
public:
    // Starts the shell command in a new tmux server of its own. The terminal's temporary directory holds the
    // server's socket and the working directory of the command; both go with the terminal.
    explicit TmuxTerminal(const std::string& command, int width = 80, int height = 25);
    ~TmuxTerminal();
    TmuxTerminal(const TmuxTerminal&) = delete;
    TmuxTerminal& operator=(const TmuxTerminal&) = delete;

    static bool Available();

    // Types text literally.
    void Type(std::string_view text);
    // Presses keys by their tmux names ("Enter", "F1", "Escape", "C-c").
    void Press(std::string_view keys);
    // Types a line and presses Enter.
    void Answer(std::string_view line);
    void Resize(int width, int height);

    // The pane as text, one line per row.
    std::string Capture() const;
    // Waits until the pane shows the text; false after the timeout.
    bool WaitFor(std::string_view text, int timeout_ms = 10000) const;
    // Waits until the pane no longer shows the text.
    bool WaitForGone(std::string_view text, int timeout_ms = 10000) const;
    // Waits until row 23 shows the prompt waiting for its answer: the prompt from column 1 (as far as column
    // 39) and the "?" at column 40. Only row 23 is read, so the same words elsewhere on the screen do not
    // count.
    bool WaitForPrompt(std::string_view prompt, int timeout_ms = 10000) const;
    // Row 23 of the pane, 80 columns wide.
    std::string PromptRow() const;
    // Whether the program in the pane is still running.
    bool Running() const;
    // The terminal device of the pane shown now.
    std::string PaneTty() const;
    // Opens a second window running the command; it becomes the window the other calls work on.
    void OpenWindow(const std::string& command);
    // Closes a window by its number (the first is 0), hanging up its terminal.
    void CloseWindow(int number);

    // The working directory of the command.
    const std::filesystem::path& directory() const { return directory_; }

private:
    std::string Tmux(const std::string& arguments) const;

    std::filesystem::path root_;  // the terminal's own temporary directory
    std::filesystem::path socket_;
    std::filesystem::path directory_;
};

// Quotes a text for the shell.
std::string ShellQuote(std::string_view text);

}  // namespace rigbook::testing
