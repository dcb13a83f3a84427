// Printer backends: numbered files, a pipe to a command, memory.
#include "platform/printer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>

#include "platform/console.h"
#include "platform/hang_up.h"
#include "platform/system_reason.h"

namespace rigbook {

namespace {

constexpr std::string_view kPrintedTo = "PRINTED TO ";
constexpr std::string_view kPrinterFailed = "PRINTER FAILED: ";
constexpr std::string_view kCannotWrite = "CANNOT WRITE ";
constexpr std::string_view kReasonSeparator = ": ";
constexpr std::string_view kNoFreeFile = "NO FREE PRINT FILE NAME";
constexpr std::string_view kCannotStart = "CANNOT START ";
constexpr std::string_view kExitedWith = " ENDED WITH STATUS ";
constexpr std::string_view kSentTo = "SENT TO ";
constexpr std::string_view kMemory = "MEMORY";
constexpr std::string_view kPrinting = "PRINTING ...";
constexpr int kPrintingRow = 21;
constexpr const char* kShell = "/bin/sh";
constexpr const char* kNowhere = "/dev/null";

// Starts the shell command with a pipe to its standard input, in a process group of its own. What the
// command writes (lp's "request id is ...", a warning) would land on the terminal in the middle of
// rigbook's screen, so its output goes nowhere and only its exit status counts. The command gets back the
// interrupt keys that rigbook itself ignores; since the terminal sends them to rigbook's group only, rigbook
// passes them on to the command's group while it waits, so a printer command that hangs can still be
// stopped with Ctrl-C.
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
    // A group of its own, so that everything the command starts can be ended with it when rigbook ends.
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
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

// Writes the whole text; false when the command or the file stopped taking it first. A hang-up ends the
// writing too, so that rigbook can go on to rescue the project.
bool WriteAll(int output, std::string_view text) {
    while (!text.empty()) {
        ssize_t written = write(output, text.data(), text.size());
        if (written < 0 && errno == EINTR && HangUpSignal() == 0) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

constexpr std::string_view kPrintFileStem = "PRINT";
constexpr size_t kPrintFileDigits = 3;

std::string PrintFileName(int number, std::string_view extension) {
    char digits[12];
    std::snprintf(digits, sizeof digits, "%03d", number);
    return std::string(kPrintFileStem) + digits + std::string(extension);
}

// Whether a print file of another kind has the number now (one made since the directory was read), so that
// PRINT001.TXT and PRINT001.PDF are never two different print-outs.
bool OtherKindHasNumber(const std::filesystem::path& directory, int number, std::string_view extension) {
    for (std::string_view kind : {kTextPrintFile, kPdfPrintFile}) {
        std::error_code error;
        if (kind != extension && std::filesystem::exists(std::filesystem::symlink_status(
                                     directory / PrintFileName(number, kind), error))) {
            return true;
        }
    }
    return false;
}

constexpr std::string_view kCut = "...";

// A message for the row: the fixed words before and after a name (a printer command can be long) stay
// whole, and the name is cut short, with "...", so that the message keeps to its 80 columns.
PrintResult Result(bool ok, std::string_view head, std::string_view name = "", std::string_view tail = "") {
    const size_t room =
        static_cast<size_t>(Screen::kColumns) - std::min(head.size() + tail.size(), size_t{Screen::kColumns});
    std::string shown(name);
    if (shown.size() > room)
        shown = std::string(name.substr(0, room - std::min(room, kCut.size()))) + std::string(kCut);
    std::string message = std::string(head) + shown + std::string(tail);
    message.resize(std::min(message.size(), static_cast<size_t>(Screen::kColumns)));
    return {ok, message};
}

// The system's reason after the name of a file that could not be written: ": NO SPACE LEFT ON DEVICE".
std::string ReasonOf(int error) {
    return std::string(kReasonSeparator) + SystemReason(error);
}

PrintResult Failed(std::string_view reason, std::string_view name = "", std::string_view tail = "") {
    return Result(false, std::string(kPrinterFailed) + std::string(reason), name, tail);
}

}  // namespace

FilePrinter::FilePrinter(std::string directory, std::string_view extension)
    : directory_(std::move(directory)), extension_(extension) {}

int PrintFileNumber(std::string_view name) {
    const bool print_file_kind = name.ends_with(kTextPrintFile) || name.ends_with(kPdfPrintFile);
    if (!print_file_kind || name.size() != kPrintFileStem.size() + kPrintFileDigits + kTextPrintFile.size() ||
        !name.starts_with(kPrintFileStem)) {
        return 0;
    }
    int number = 0;
    for (char digit : name.substr(kPrintFileStem.size(), kPrintFileDigits)) {
        if (digit < '0' || digit > '9') return 0;
        number = number * 10 + (digit - '0');
    }
    return number;
}

void FilePrinter::ReadDirectory() {
    namespace fs = std::filesystem;
    directory_read_ = true;
    next_number_ = 1;
    taken_.assign(kMaxPrintFiles + 1, false);
    // A directory that cannot be read takes no number here: making the file then tells what is wrong.
    std::error_code error;
    for (fs::directory_iterator entry(directory_, error), end; !error && entry != end;
         entry.increment(error)) {
        const int number = PrintFileNumber(entry->path().filename().native());
        if (number >= 1 && number <= kMaxPrintFiles) taken_[number] = true;
    }
}

std::optional<PrintResult> FilePrinter::PrintToFreeFile(std::string_view text) {
    namespace fs = std::filesystem;
    for (; next_number_ <= kMaxPrintFiles; ++next_number_) {
        if (taken_[next_number_] || OtherKindHasNumber(directory_, next_number_, extension_)) continue;
        const std::string name = PrintFileName(next_number_, extension_);
        const fs::path path = fs::path(directory_) / name;
        // Made only when no file of the name is there (a link to elsewhere included, or a file put there
        // since the directory was read), so that an old print-out is never written over and the file
        // removed after a failure is this job's own.
        int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file < 0 && errno == EEXIST) continue;
        if (file < 0) return Failed(kCannotWrite, name, ReasonOf(errno));
        errno = 0;
        bool written = WriteAll(file, text);
        int failure = errno;
        if (close(file) != 0 && written) {
            written = false;
            failure = errno;
        }
        if (!written) {
            std::error_code error;
            fs::remove(path, error);
            return Failed(kCannotWrite, name, ReasonOf(failure != 0 ? failure : EIO));
        }
        taken_[next_number_++] = true;
        return Result(true, kPrintedTo, name);
    }
    return std::nullopt;
}

PrintResult FilePrinter::PrintJob(std::string_view text) {
    const bool read_now = !directory_read_;
    if (read_now) ReadDirectory();
    if (std::optional<PrintResult> result = PrintToFreeFile(text)) return *result;
    // Every number from where the last job got to is taken. Old print-outs may have been cleared away since
    // the directory was read: it is read afresh, once, from 1.
    if (!read_now) {
        ReadDirectory();
        if (std::optional<PrintResult> result = PrintToFreeFile(text)) return *result;
    }
    return Failed(kNoFreeFile);
}

namespace {

// The process group of the printer command running now, for the interrupt keys to reach; 0 when none runs.
volatile sig_atomic_t running_command_group = 0;

void PassOnToCommand(int signal_number) {
    if (running_command_group > 0) kill(-static_cast<pid_t>(running_command_group), signal_number);
}

// While a printer command runs, Ctrl-C and Ctrl-\ go to it (rigbook itself ignores them before and after).
class InterruptsPassedOn {
public:
    explicit InterruptsPassedOn(pid_t group) {
        running_command_group = static_cast<sig_atomic_t>(group);
        struct sigaction pass_on {};
        pass_on.sa_handler = PassOnToCommand;
        sigemptyset(&pass_on.sa_mask);
        sigaction(SIGINT, &pass_on, &previous_interrupt_);
        sigaction(SIGQUIT, &pass_on, &previous_quit_);
    }
    ~InterruptsPassedOn() {
        sigaction(SIGINT, &previous_interrupt_, nullptr);
        sigaction(SIGQUIT, &previous_quit_, nullptr);
        running_command_group = 0;
    }
    InterruptsPassedOn(const InterruptsPassedOn&) = delete;
    InterruptsPassedOn& operator=(const InterruptsPassedOn&) = delete;

private:
    struct sigaction previous_interrupt_ {};
    struct sigaction previous_quit_ {};
};

// How long the printer command's group has to end after rigbook is told to end, before it is killed.
constexpr int kEndingPolls = 50;
constexpr useconds_t kEndingPoll = 10000;

// Ends the command's whole group when rigbook itself is being ended (a hang-up, a kill) while it runs, so
// that no printer command goes on under init: first asked to end, then killed, then reaped.
void EndCommandGroup(pid_t pid) {
    kill(-pid, SIGTERM);
    kill(-pid, SIGCONT);
    for (int poll = 0; poll < kEndingPolls; ++poll) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            kill(-pid, SIGKILL);  // whatever of the group outlived its shell
            return;
        }
        usleep(kEndingPoll);
    }
    kill(-pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

}  // namespace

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
    {
        InterruptsPassedOn interrupts(pid);
        do {
            waited = waitpid(pid, &status, 0);
        } while (waited == -1 && errno == EINTR && HangUpSignal() == 0);
    }
    std::signal(SIGPIPE, previous_handler);
    if (waited == -1 && HangUpSignal() != 0) {
        EndCommandGroup(pid);
        return Failed(kCannotStart, command_);
    }
    if (waited == -1) return Failed(kCannotStart, command_);
    int exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (exit_status != 0) return Failed("", command_, std::string(kExitedWith) + std::to_string(exit_status));
    if (!written) return Failed(kCannotWrite, command_);
    return Result(true, kSentTo, command_);
}

PrintResult NoticePrinter::PrintJob(std::string_view text) {
    Screen& screen = console_.screen();
    const Screen before = screen;
    screen.PrintAt(kPrintingRow, 1, std::string(Screen::kColumns, ' '));
    screen.PrintAt(kPrintingRow, 1, kPrinting);
    console_.Refresh();
    PrintResult result = printer_.PrintJob(text);
    screen = before;
    return result;
}

PrintResult MemoryPrinter::PrintJob(std::string_view text) {
    if (failing_) return Failed(kCannotWrite, kMemory);
    jobs_.emplace_back(text);
    return Result(true, kPrintedTo, kMemory);
}

}  // namespace rigbook
