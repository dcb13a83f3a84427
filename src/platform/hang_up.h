// A hang-up (the window closed, SIGHUP) or a polite kill (SIGTERM) does not end rigbook on the spot: the
// handler only notes the signal and wakes the input wait, so that the program can leave its screens on the
// ordinary path and rescue the project in memory before it ends.
#pragma once

namespace rigbook {

// Installs the handler for SIGHUP and SIGTERM. Blocking calls that the signals interrupt return early
// (no restart), and the wake descriptor becomes readable.
void CatchHangUp();

// The signal that came in since CatchHangUp (SIGHUP or SIGTERM), or 0.
int HangUpSignal();

// Readable once a hang-up has come in, for a wait on the keyboard to watch; -1 before CatchHangUp.
int HangUpWakeDescriptor();

}  // namespace rigbook
