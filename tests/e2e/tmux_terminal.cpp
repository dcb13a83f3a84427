// tmux as a terminal for the end-to-end tests.
#include "e2e/tmux_terminal.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "support/shell_output.h"

namespace rigbook::testing {

namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(20);
// rigbook asks every question on row 23: the prompt from column 1, the answer after a "?" at column 40.
constexpr int kPromptRow = 23;
constexpr size_t kPromptWidth = 39;
constexpr char kPromptMark = '?';
constexpr size_t kColumns = 80;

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
    // The socket lives in the terminal's own directory rather than in tmux's shared one under /tmp, so that
    // a test that dies leaves nothing behind there and no two terminals can meet on one server.
    std::string pattern = (std::filesystem::temp_directory_path() / "rigbook-e2e-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return;
    root_ = pattern;
    socket_ = root_ / "tmux";
    directory_ = root_ / "work";
    std::error_code error;
    if (!std::filesystem::create_directory(directory_, error)) return;
    // A rescue that the work directory cannot take goes to the state and temporary directories: those of
    // the terminal's own, never the user's.
    const std::filesystem::path state = root_ / "state";
    const std::filesystem::path temporary = root_ / "tmp";
    std::filesystem::create_directory(state, error);
    std::filesystem::create_directory(temporary, error);
    const std::string environment = "env XDG_STATE_HOME=" + ShellQuote(state.string()) +
                                    " TMPDIR=" + ShellQuote(temporary.string()) + " ";
    Tmux("-f /dev/null new-session -d -s main -x " + std::to_string(width) + " -y " + std::to_string(height) +
         " -c " + ShellQuote(directory_.string()) + " " + ShellQuote(environment + command));
}

TmuxTerminal::~TmuxTerminal() {
    if (root_.empty()) return;
    // The pane's program is hung up by the end of the server and may still be rescuing its work; its
    // directories go only once it has ended, so that no rescue lands anywhere else.
    const std::string pane = Tmux("display-message -p -t main '#{pane_pid}'");
    Tmux("kill-server");
    const std::string pid = pane.substr(0, pane.find('\n'));
    // Running until its status leaves /proc or shows it ended (a zombie waits for whoever adopted it).
    auto running = [&pid] {
        std::ifstream stat("/proc/" + pid + "/stat");
        std::string line;
        if (pid.empty() || !std::getline(stat, line)) return false;
        const size_t state = line.rfind(") ");
        return state != std::string::npos && line[state + 2] != 'Z';
    };
    for (int look = 0; look < 500 && running(); ++look) usleep(10000);
    std::error_code error;
    std::filesystem::remove_all(root_, error);
}

std::string TmuxTerminal::Tmux(const std::string& arguments) const {
    // Without a directory of its own there is no server to speak to.
    if (root_.empty()) return "";
    return RunShellCommand("tmux -S " + ShellQuote(socket_.string()) + " " + arguments + " 2>/dev/null").out;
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

std::string TmuxTerminal::PromptRow() const {
    std::string row = Tmux("capture-pane -p -t main -S " + std::to_string(kPromptRow - 1) + " -E " +
                           std::to_string(kPromptRow - 1));
    row = row.substr(0, row.find('\n'));
    row.resize(kColumns, ' ');
    return row;
}

bool TmuxTerminal::WaitForPrompt(std::string_view prompt, int timeout_ms) const {
    std::string waiting(prompt.substr(0, std::min(prompt.size(), kPromptWidth)));
    waiting.resize(kPromptWidth, ' ');
    waiting += kPromptMark;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (std::chrono::steady_clock::now() < deadline) {
        if (PromptRow().compare(0, waiting.size(), waiting) == 0) return true;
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
