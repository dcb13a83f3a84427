// The keys that follow ESC. ESC and a digit stand for a soft key on terminals that keep F1 to F10 for
// themselves. A function key that the terminal description does not name (F5 to F10 on a vt100) arrives as
// ESC and the rest of its sequence; the whole sequence is swallowed instead of being typed into the answer.
#pragma once

namespace rigbook {

class EscapeKeys {
public:
    static constexpr int kEscape = 27;

    enum class Meaning {
        kKey,      // an ordinary key, to be handled as typed
        kSoftKey,  // ESC and a digit: the soft key in soft_key
        kIgnored,  // ESC itself or part of an escape sequence
    };
    struct Result {
        Meaning meaning = Meaning::kKey;
        int soft_key = 0;
    };

    // Takes the next key code (a character, or a code above 255 for a key the terminal named).
    Result Take(int key);
    // Forgets an ESC not yet followed up, as at the start of a new answer.
    void Reset() { state_ = State::kNone; }

private:
    enum class State { kNone, kEscape, kControlSequence, kSingleShift };
    State state_ = State::kNone;
};

}  // namespace rigbook
