// The console on a real terminal, through ncurses: paints the Screen in the top-left 80 x 25 of the
// window and reads keys, with F1 to F10 (or ESC and a digit) typing the soft-key texts.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/console.h"
#include "platform/escape_keys.h"

namespace rigbook {

// The keyboard is gone or the program was told to stop: the terminal was closed (a hang-up), the program
// was killed politely, or the keyboard keeps failing to give a key. It is the one exception that crosses the
// screens: whatever screen is waiting for an answer can never get one, and no screen can do anything about
// it, so it unwinds every screen up to main, which gives the terminal back, writes the rescue file of
// unsaved work and ends the program. Everything a user or a file can get wrong comes back as a value.
class TerminalLost : public std::runtime_error {
public:
    explicit TerminalLost(const std::string& reason) : std::runtime_error(reason) {}
};

class TerminalConsole : public Console {
public:
    // Why the terminal named by TERM cannot show rigbook's screen (unknown, or it cannot move the
    // cursor), in one line; empty when it can.
    static std::string Unsuitable();

    // Takes over the terminal; the destructor (and any fatal signal) gives it back. From here on a
    // hang-up or SIGTERM ends the next wait for a key with TerminalLost.
    TerminalConsole();
    ~TerminalConsole() override;
    TerminalConsole(const TerminalConsole&) = delete;
    TerminalConsole& operator=(const TerminalConsole&) = delete;

    // Throws TerminalLost after a hang-up.
    bool PollKey() override;
    void Refresh() override { Paint(); }

protected:
    // Throws TerminalLost after a hang-up or when the keyboard keeps failing to give a key.
    std::string ReadTypedLine(int max_length) override;

private:
    // Paints the Screen, or a notice while the window is smaller than 80 x 25.
    void Paint();
    // Paints only when the Screen or the window has changed since the last paint: a print-out looks for
    // the stop key after every line, and a full paint for each would cost many times the printing.
    void PaintIfChanged();
    // Waits for the next key, or for a hang-up.
    int NextKey();

    EscapeKeys escape_keys_;
    // What the last paint showed: the Screen and the window's size.
    Screen painted_;
    int painted_lines_ = 0;
    int painted_columns_ = 0;
};

}  // namespace rigbook
