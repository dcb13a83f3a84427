// A real terminal for end-to-end tests: runs a command in a detached tmux session of 80 x 25, sends it real
// keys (function keys included) and reads the pane back.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace rigbook::testing {

class TmuxTerminal {
public:
    // Starts the shell command in a new tmux server of its own, in a fresh temporary directory.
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
    // Whether the program in the pane is still running.
    bool Running() const;
    // The terminal device of the pane shown now.
    std::string PaneTty() const;
    // Opens a second window running the command; it becomes the window the other calls work on.
    void OpenWindow(const std::string& command);
    // Closes a window by its number (the first is 0), hanging up its terminal.
    void CloseWindow(int number);

    const std::filesystem::path& directory() const { return directory_; }

private:
    std::string Tmux(const std::string& arguments) const;

    std::string socket_;
    std::filesystem::path directory_;
};

// Quotes a text for the shell.
std::string ShellQuote(std::string_view text);

}  // namespace rigbook::testing
