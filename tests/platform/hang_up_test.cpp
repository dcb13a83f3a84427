// The hang-up flag: SIGHUP and SIGTERM are noted, wake the wait on the self-pipe and interrupt a blocking
// read, instead of ending the program. Each case runs in a child process, since the handler stays.
#include "platform/hang_up.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

namespace rigbook {
namespace {

bool WakeDescriptorReady() {
    pollfd wait{HangUpWakeDescriptor(), POLLIN, 0};
    return poll(&wait, 1, 0) == 1 && (wait.revents & POLLIN) != 0;
}

// The child's exit status says which expectation failed, 0 when all held.
[[noreturn]] void HangUpIsNotedAndWakesTheWait(int signal_number) {
    CatchHangUp();
    if (HangUpSignal() != 0 || WakeDescriptorReady()) std::_Exit(1);
    std::raise(signal_number);
    if (HangUpSignal() != signal_number) std::_Exit(2);
    if (!WakeDescriptorReady()) std::_Exit(3);
    std::_Exit(0);
}

// A read that waits for a key comes back when the signal arrives instead of being restarted.
[[noreturn]] void HangUpInterruptsABlockingRead() {
    CatchHangUp();
    int keyboard[2];
    if (pipe(keyboard) != 0) std::_Exit(1);
    pthread_t reader = pthread_self();
    std::thread killer([reader] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        pthread_kill(reader, SIGHUP);
    });
    char key;
    ssize_t got = read(keyboard[0], &key, 1);
    int error = errno;
    killer.join();
    if (got != -1 || error != EINTR) std::_Exit(2);
    std::_Exit(HangUpSignal() == SIGHUP ? 0 : 3);
}

TEST(HangUpDeathTest, SignalsAreNotedNotFatal) {
    EXPECT_EXIT(HangUpIsNotedAndWakesTheWait(SIGHUP), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(HangUpIsNotedAndWakesTheWait(SIGTERM), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(HangUpInterruptsABlockingRead(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace rigbook
