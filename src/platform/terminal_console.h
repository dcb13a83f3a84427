// The console on a real terminal, through ncurses: paints the Screen in the top-left 80 x 25 of the
// window and reads keys, with F1 to F10 (or ESC and a digit) typing the soft-key texts.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/console.h"

namespace rigbook {

// The keyboard can no longer be read (its terminal has gone away without a hang-up signal). It is the one
// exception that crosses the screens: whatever screen is waiting for an answer can never get one, and no
// screen can do anything about it, so it unwinds every screen up to main, which gives the terminal back
// and ends the program. Everything a user or a file can get wrong comes back as a value instead.
class TerminalLost : public std::runtime_error {
public:
    TerminalLost() : std::runtime_error("the terminal has gone away") {}
};

class TerminalConsole : public Console {
public:
    // Takes over the terminal; the destructor (and any fatal signal) gives it back.
    TerminalConsole();
    ~TerminalConsole() override;
    TerminalConsole(const TerminalConsole&) = delete;
    TerminalConsole& operator=(const TerminalConsole&) = delete;

    bool PollKey() override;

protected:
    // Throws TerminalLost when the keyboard keeps failing to give a key.
    std::string ReadTypedLine(int max_length) override;

private:
    // Paints the Screen, or a notice while the window is smaller than 80 x 25.
    void Paint();
    // Returns the soft key (1 to 10) a key code stands for, or 0.
    int SoftKeyOf(int key);

    bool escape_pending_ = false;
};

}  // namespace rigbook
