// Printer backends: numbered files, a pipe to a command, memory.
#include "platform/printer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace rigbook {

namespace {

constexpr std::string_view kPrintedTo = "PRINTED TO ";
constexpr std::string_view kPrinterFailed = "PRINTER FAILED: ";
constexpr std::string_view kCannotWrite = "CANNOT WRITE ";
constexpr std::string_view kNoFreeFile = "NO FREE PRINT FILE NAME";
constexpr std::string_view kCannotStart = "CANNOT START ";
constexpr std::string_view kExitedWith = " ENDED WITH STATUS ";
constexpr std::string_view kSentTo = "SENT TO ";
constexpr std::string_view kMemory = "MEMORY";
constexpr int kMaxPrintFiles = 999;
constexpr const char* kShell = "/bin/sh";
constexpr const char* kNowhere = "/dev/null";

// Starts the shell command with a pipe to its standard input. What the command writes (lp's "request id is
// ...", a warning) would land on the terminal in the middle of rigbook's screen, so its output goes nowhere
// and only its exit status counts. The command gets back the interrupt keys that rigbook itself ignores, so
// a printer command that hangs can still be stopped with Ctrl-C.
pid_t StartCommand(const std::string& command, int& input) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, kNowhere, O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int signal_number : {SIGINT, SIGQUIT, SIGPIPE}) sigaddset(&defaults, signal_number);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    std::string shell_command = command;
    char* arguments[] = {const_cast<char*>(kShell), const_cast<char*>("-c"), shell_command.data(), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, kShell, &actions, &attributes, arguments, environ) != 0) pid = -1;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[0]);
    if (pid == -1) {
        close(ends[1]);
        return -1;
    }
    input = ends[1];
    return pid;
}

// Writes the whole text; false when the command stopped reading first.
bool WriteAll(int output, std::string_view text) {
    while (!text.empty()) {
        ssize_t written = write(output, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

std::string PrintFileName(int number) {
    char name[16];
    std::snprintf(name, sizeof name, "PRINT%03d.TXT", number);
    return name;
}

PrintResult Failed(std::string_view reason, std::string_view what = "") {
    return {false, std::string(kPrinterFailed) + std::string(reason) + std::string(what)};
}

}  // namespace

FilePrinter::FilePrinter(std::string directory) : directory_(std::move(directory)) {}

PrintResult FilePrinter::PrintJob(std::string_view text) {
    namespace fs = std::filesystem;
    for (int number = 1; number <= kMaxPrintFiles; ++number) {
        std::string name = PrintFileName(number);
        fs::path path = fs::path(directory_) / name;
        std::error_code error;
        if (fs::exists(path, error) || error) continue;
        std::ofstream file(path, std::ios::binary);
        file.write(text.data(), static_cast<std::streamsize>(text.size()));
        file.close();
        if (!file) return Failed(kCannotWrite, name);
        return {true, std::string(kPrintedTo) + name};
    }
    return Failed(kNoFreeFile);
}

CommandPrinter::CommandPrinter(std::string command) : command_(std::move(command)) {}

PrintResult CommandPrinter::PrintJob(std::string_view text) {
    // Running the command the user named with --printer is the point of this printer. A command that
    // stops reading early must not take the program, and the project in memory, down with it.
    auto previous_handler = std::signal(SIGPIPE, SIG_IGN);
    int input = -1;
    pid_t pid = StartCommand(command_, input);
    if (pid == -1) {
        std::signal(SIGPIPE, previous_handler);
        return Failed(kCannotStart, command_);
    }
    bool written = WriteAll(input, text);
    close(input);
    int status = 0;
    pid_t waited;
    do {
        waited = waitpid(pid, &status, 0);
    } while (waited == -1 && errno == EINTR);
    std::signal(SIGPIPE, previous_handler);
    if (waited == -1) return Failed(kCannotStart, command_);
    int exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (exit_status != 0) return Failed(command_, std::string(kExitedWith) + std::to_string(exit_status));
    if (!written) return Failed(kCannotWrite, command_);
    return {true, std::string(kSentTo) + command_};
}

PrintResult MemoryPrinter::PrintJob(std::string_view text) {
    if (failing_) return Failed(kCannotWrite, kMemory);
    jobs_.emplace_back(text);
    return {true, std::string(kPrintedTo) + std::string(kMemory)};
}

}  // namespace rigbook
