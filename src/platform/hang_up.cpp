// The hang-up flag and its self-pipe. The handler does nothing but what is safe inside a signal handler: it
// stores the signal number and writes one byte to the pipe.
#include "platform/hang_up.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <initializer_list>

namespace rigbook {

namespace {

volatile std::sig_atomic_t hang_up_signal = 0;
int wake_pipe[2] = {-1, -1};

void NoteHangUp(int signal_number) {
    int saved_errno = errno;
    hang_up_signal = signal_number;
    if (wake_pipe[1] >= 0) {
        const char byte = 1;
        // A full pipe already wakes the wait; nothing more to do about a failed write.
        [[maybe_unused]] ssize_t written = write(wake_pipe[1], &byte, 1);
    }
    errno = saved_errno;
}

}  // namespace

void CatchHangUp() {
    if (wake_pipe[0] < 0 && pipe2(wake_pipe, O_CLOEXEC | O_NONBLOCK) != 0) wake_pipe[0] = wake_pipe[1] = -1;
    struct sigaction action {};
    action.sa_handler = NoteHangUp;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a wait that the signal interrupts comes back
    for (int signal_number : {SIGHUP, SIGTERM}) sigaction(signal_number, &action, nullptr);
}

int HangUpSignal() {
    return hang_up_signal;
}

int HangUpWakeDescriptor() {
    return wake_pipe[0];
}

}  // namespace rigbook
