// tmux as a terminal for the end-to-end tests.
#include "e2e/tmux_terminal.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace rigbook::testing {

namespace {

std::string Run(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return output;
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
    pclose(pipe);
    return output;
}

constexpr auto kPollInterval = std::chrono::milliseconds(20);

}  // namespace

std::string ShellQuote(std::string_view text) {
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    quoted += "'";
    return quoted;
}

bool TmuxTerminal::Available() {
    return std::system("command -v tmux >/dev/null 2>&1") == 0;
}

TmuxTerminal::TmuxTerminal(const std::string& command, int width, int height) {
    static int serial = 0;
    socket_ = "rigbook-e2e-" + std::to_string(getpid()) + "-" + std::to_string(serial++);
    std::string pattern = (std::filesystem::temp_directory_path() / "rigbook-e2e-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) directory_ = pattern;
    Tmux("-f /dev/null new-session -d -s main -x " + std::to_string(width) + " -y " + std::to_string(height) +
         " -c " + ShellQuote(directory_.string()) + " " + ShellQuote(command));
}

TmuxTerminal::~TmuxTerminal() {
    Tmux("kill-server");
    std::error_code error;
    std::filesystem::remove_all(directory_, error);
}

std::string TmuxTerminal::Tmux(const std::string& arguments) const {
    return Run("tmux -L " + socket_ + " " + arguments + " 2>/dev/null");
}

void TmuxTerminal::Type(std::string_view text) {
    Tmux("send-keys -t main -l " + ShellQuote(text));
}

void TmuxTerminal::Press(std::string_view keys) {
    Tmux("send-keys -t main " + std::string(keys));
}

void TmuxTerminal::Answer(std::string_view line) {
    if (!line.empty()) Type(line);
    Press("Enter");
}

void TmuxTerminal::Resize(int width, int height) {
    Tmux("resize-window -t main -x " + std::to_string(width) + " -y " + std::to_string(height));
}

std::string TmuxTerminal::Capture() const {
    return Tmux("capture-pane -p -t main");
}

bool TmuxTerminal::WaitFor(std::string_view text, int timeout_ms) const {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (std::chrono::steady_clock::now() < deadline) {
        if (Capture().find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(kPollInterval);
    }
    return false;
}

bool TmuxTerminal::WaitForGone(std::string_view text, int timeout_ms) const {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (std::chrono::steady_clock::now() < deadline) {
        if (Capture().find(text) == std::string::npos) return true;
        std::this_thread::sleep_for(kPollInterval);
    }
    return false;
}

std::string TmuxTerminal::PaneTty() const {
    std::string tty = Tmux("display-message -p -t main '#{pane_tty}'");
    while (!tty.empty() && (tty.back() == '\n' || tty.back() == '\r')) tty.pop_back();
    return tty;
}

void TmuxTerminal::OpenWindow(const std::string& command) {
    Tmux("new-window -t main -c " + ShellQuote(directory_.string()) + " " + ShellQuote(command));
}

void TmuxTerminal::CloseWindow(int number) {
    Tmux("kill-window -t main:" + std::to_string(number));
}

bool TmuxTerminal::Running() const {
    return !Tmux("list-sessions").empty();
}

}  // namespace rigbook::testing
