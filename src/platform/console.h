// The keyboard and screen together: line input at the cursor with echo, the ten soft keys, and the
// stop-key poll. One interface, three backends: the terminal (ncurses), a scripted one for tests, and the
// unattended one of the shell commands.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/screen.h"

namespace rigbook {

class Console {
public:
    static constexpr int kSoftKeys = 10;
    // What a soft key types when its text ends in this character: it also answers the prompt.
    static constexpr char kEnter = '\r';

    virtual ~Console() = default;

    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }

    // Assigns the text that soft key 1 to 10 types into the line being read.
    void SetSoftKey(int key, std::string text);
    const std::string& SoftKey(int key) const;
    // Switches the soft-key line on row 25 on (it stays on).
    void ShowKeyLine();

    // Prints "? " at the cursor and reads one line with echo, at most up to the end of the row, then ends
    // the line. The line is returned as typed; TakeAnswer makes the answer of it.
    std::string ReadLine();

    // Tells without waiting whether a key has been pressed, and takes it.
    virtual bool PollKey() = 0;
    // Shows the screen as it stands now, for a notice while the program is busy and waits for no key.
    virtual void Refresh() {}

    // The line-input rules: leading blanks are skipped; the answer ends at the first comma unless it
    // begins with a double quote, in which case it is the text up to the next double quote. A double
    // quote never becomes part of an answer, since the project file has no way to hold one.
    static std::string TakeAnswer(std::string_view line);

protected:
    // Reads the typed line (at most max_length characters), echoing it into the screen at the cursor.
    virtual std::string ReadTypedLine(int max_length) = 0;

private:
    Screen screen_;
    std::array<std::string, kSoftKeys + 1> soft_keys_{};
};

}  // namespace rigbook
