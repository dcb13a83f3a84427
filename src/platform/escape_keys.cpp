// ESC, ESC and a digit, and the two shapes of escape sequence terminals send: ESC [ parameters final
// (a control sequence) and ESC O final (a single shift).
#include "platform/escape_keys.h"

#include "platform/console.h"

namespace rigbook {

namespace {

constexpr int kControlSequenceIntroducer = '[';
constexpr int kSingleShiftIntroducer = 'O';
// The parameter and intermediate bytes of a control sequence, and the bytes that end one.
constexpr int kFirstParameter = 0x20;
constexpr int kLastParameter = 0x3f;
constexpr int kFirstFinal = 0x40;
constexpr int kLastFinal = 0x7e;

bool IsFinal(int key) {
    return key >= kFirstFinal && key <= kLastFinal;
}

}  // namespace

EscapeKeys::Result EscapeKeys::Take(int key) {
    const Result ignored{Meaning::kIgnored, 0};
    switch (state_) {
        case State::kNone: break;
        case State::kEscape:
            state_ = State::kNone;
            if (key >= '0' && key <= '9')
                return {Meaning::kSoftKey, key == '0' ? Console::kSoftKeys : key - '0'};
            if (key == kControlSequenceIntroducer) {
                state_ = State::kControlSequence;
                return ignored;
            }
            if (key == kSingleShiftIntroducer) {
                state_ = State::kSingleShift;
                return ignored;
            }
            break;
        case State::kControlSequence:
            if (key >= kFirstParameter && key <= kLastParameter) return ignored;
            state_ = State::kNone;
            if (IsFinal(key)) return ignored;
            break;
        case State::kSingleShift:
            state_ = State::kNone;
            if (key >= kFirstParameter && key <= kLastFinal) return ignored;
            break;
    }
    // A sequence broken off by another key (Enter, a key the terminal named) leaves that key as typed.
    if (key == kEscape) {
        state_ = State::kEscape;
        return ignored;
    }
    return {Meaning::kKey, 0};
}

}  // namespace rigbook
