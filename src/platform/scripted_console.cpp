// The scripted console: answers and soft keys from a list, screen copies at every read.
#include "platform/scripted_console.h"

namespace rigbook {

void ScriptedConsole::Type(std::string line) {
    Add({Step::Kind::kLine, std::move(line), 0});
}

void ScriptedConsole::PressSoftKey(int key) {
    Add({Step::Kind::kSoftKey, "", key});
}

void ScriptedConsole::PressStopKey() {
    Add({Step::Kind::kStopKey, "", 0});
}

void ScriptedConsole::Add(const Step& step) {
    steps_.push_back(step);
}

bool ScriptedConsole::PollKey() {
    if (steps_.empty() || steps_.front().kind != Step::Kind::kStopKey) return false;
    steps_.pop_front();
    return true;
}

std::string ScriptedConsole::ReadTypedLine(int max_length) {
    // A stop key that no print-out took is simply a key typed ahead; it does not answer a prompt.
    while (!steps_.empty() && steps_.front().kind == Step::Kind::kStopKey) steps_.pop_front();
    // The screen is kept even when the script has run out, so a test can see where the program stopped.
    reads_.push_back({screen(), ""});
    if (steps_.empty()) throw ScriptEnded();

    std::string line;
    bool entered = false;
    while (!entered) {
        if (steps_.empty()) throw ScriptEnded();
        Step step = steps_.front();
        steps_.pop_front();
        if (step.kind == Step::Kind::kLine) {
            line += step.text;
            entered = true;
        } else if (step.kind == Step::Kind::kSoftKey) {
            std::string text = SoftKey(step.key);
            entered = !text.empty() && text.back() == kEnter;
            if (entered) text.pop_back();
            line += text;
        }
    }
    if (static_cast<int>(line.size()) > max_length) line.resize(max_length);
    screen().Print(line);
    reads_.back().typed = line;
    return line;
}

}  // namespace rigbook
