// A console that types a prepared script of answers and soft-key presses, for tests. It keeps a copy of
// the screen each time an answer is read, so a test can see what stood on the screen at that prompt.
#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/console.h"

namespace rigbook {

// Thrown when the program asks for an answer after the script has run out: it ends a scripted run. Like
// the terminal gone away on a real console, no screen can go on without answers, so it unwinds every
// screen up to the test that started the run.
class ScriptEnded : public std::runtime_error {
public:
    ScriptEnded() : std::runtime_error("the script has no more answers") {}
};

class ScriptedConsole : public Console {
public:
    // One step of the script: a typed line, a soft-key press, or a key pressed for the stop-key poll.
    struct Step {
        enum class Kind { kLine, kSoftKey, kStopKey };
        Kind kind = Kind::kLine;
        std::string text;
        int key = 0;
    };

    // The screen as it stood when an answer was asked for, and what was typed.
    struct Read {
        Screen screen;
        std::string typed;
    };

    void Type(std::string line);
    void PressSoftKey(int key);
    void PressStopKey();
    void Add(const Step& step);

    bool PollKey() override;

    const std::vector<Read>& reads() const { return reads_; }
    bool script_done() const { return steps_.empty(); }

protected:
    std::string ReadTypedLine(int max_length) override;

private:
    std::deque<Step> steps_;
    std::vector<Read> reads_;
};

}  // namespace rigbook
