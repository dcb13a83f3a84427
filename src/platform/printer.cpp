// Printer backends: numbered files, a pipe to a command, memory.
#include "platform/printer.h"

#include <sys/wait.h>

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
// What a printer command writes (lp's "request id is ...", a warning) would land on the terminal in the
// middle of rigbook's screen; its output goes nowhere and only its exit status counts.
constexpr std::string_view kQuietCommand = "exec >/dev/null 2>&1; ";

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
    FILE* pipe = popen((std::string(kQuietCommand) + command_).c_str(), "w");
    if (pipe == nullptr) {
        std::signal(SIGPIPE, previous_handler);
        return Failed(kCannotStart, command_);
    }
    size_t written = std::fwrite(text.data(), 1, text.size(), pipe);
    int status = pclose(pipe);
    std::signal(SIGPIPE, previous_handler);
    if (status == -1) return Failed(kCannotStart, command_);
    int exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (exit_status != 0) return Failed(command_, std::string(kExitedWith) + std::to_string(exit_status));
    if (written != text.size()) return Failed(kCannotWrite, command_);
    return {true, std::string(kSentTo) + command_};
}

PrintResult MemoryPrinter::PrintJob(std::string_view text) {
    if (failing_) return Failed(kCannotWrite, kMemory);
    jobs_.emplace_back(text);
    return {true, std::string(kPrintedTo) + std::string(kMemory)};
}

}  // namespace rigbook
