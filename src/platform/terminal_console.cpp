// ncurses backend of the console. The only file that calls the terminal library.
#include "platform/terminal_console.h"

#include <curses.h>
#include <poll.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>

#include "platform/hang_up.h"

namespace rigbook {

namespace {

constexpr const char* kTooSmallNotice = "rigbook needs a window of at least 80 x 25";
constexpr int kDelete = 127;
constexpr int kCtrlH = 8;
// A keyboard that the wait reports ready this often in a row without giving a key has reached its end.
constexpr int kEmptyReadsBeforeLost = 100;

constexpr const char* kGoneAway = "the terminal has gone away";
constexpr const char* kClosed = "the terminal was closed";
constexpr const char* kToldToStop = "told to stop";

constexpr const char* kTermNotSet =
    "rigbook: TERM is not set; set it to the name of your terminal (for example xterm)";
constexpr const char* kTermUnknown = "rigbook: the terminal type '";
constexpr const char* kIsUnknown = "' is unknown; set TERM to the name of your terminal (for example xterm)";
constexpr const char* kCannotMoveCursor =
    "' cannot move the cursor; set TERM to the name of your terminal (for example xterm)";
constexpr const char* kCursorAddress = "cup";

// The signals that end the program on the spot: those sent to it (user signals, alarms, limits) or raised by
// a crash, a failed assertion or an uncaught exception. None may leave the user's terminal in raw mode. A
// hang-up and SIGTERM are not among them: they end the next wait for a key, so that the project is rescued.
constexpr int kFatalSignals[] = {SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ,
                                 SIGABRT, SIGSEGV, SIGBUS,  SIGFPE,    SIGILL,  SIGSYS};

void RestoreTerminalAndDie(int signal_number) {
    endwin();
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

void ThrowOnHangUp() {
    switch (HangUpSignal()) {
        case 0: return;
        case SIGHUP: throw TerminalLost(kClosed);
        default: throw TerminalLost(kToldToStop);
    }
}

}  // namespace

std::string TerminalConsole::Unsuitable() {
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0') return kTermNotSet;
    int status = 0;
    if (setupterm(nullptr, STDOUT_FILENO, &status) != OK)
        return kTermUnknown + std::string(term) + kIsUnknown;
    const char* move_sequence = tigetstr(kCursorAddress);
    bool addressable = move_sequence != nullptr && move_sequence != reinterpret_cast<char*>(-1);
    del_curterm(cur_term);
    if (!addressable) return kTermUnknown + std::string(term) + kCannotMoveCursor;
    return "";
}

TerminalConsole::TerminalConsole() {
    initscr();
    cbreak();
    noecho();
    nonl();
    // Ctrl-S and Ctrl-Q would stop and start all output (flow control): a Ctrl-S typed by chance looks like
    // a frozen program, and typing on while frozen fills the terminal's buffer for good. They do nothing
    // here, like Ctrl-C; the terminal gets its own setting back at the end with the rest of its modes.
    termios modes{};
    if (tcgetattr(STDIN_FILENO, &modes) == 0) {
        modes.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF);
        tcsetattr(STDIN_FILENO, TCSANOW, &modes);
        def_prog_mode();
    }
    keypad(stdscr, TRUE);
    // Keys are taken only when the wait below has seen one coming, so getch never blocks.
    nodelay(stdscr, TRUE);
    set_escdelay(100);
    // Ctrl-C and Ctrl-\ would throw away the project in memory: the way out is the exit dialogue.
    std::signal(SIGINT, SIG_IGN);
    std::signal(SIGQUIT, SIG_IGN);
    for (int fatal : kFatalSignals) std::signal(fatal, RestoreTerminalAndDie);
    CatchHangUp();
    Paint();
}

TerminalConsole::~TerminalConsole() {
    clear();
    refresh();
    endwin();
}

void TerminalConsole::Paint() {
    painted_ = screen();
    painted_lines_ = LINES;
    painted_columns_ = COLS;
    erase();
    if (LINES < Screen::kRows || COLS < Screen::kColumns) {
        mvaddnstr(0, 0, kTooSmallNotice, COLS);
        refresh();
        return;
    }
    for (int row = 1; row <= Screen::kRows; ++row) {
        // A control or non-ASCII byte (it can come from a project file) would take more than one cell and
        // push the rest of the row out of its columns; it is shown as a question mark.
        std::string text = screen().Row(row);
        for (char& c : text) {
            if (c < ' ' || c > '~') c = '?';
        }
        mvaddnstr(row - 1, 0, text.c_str(), Screen::kColumns);
    }
    move(screen().row() - 1, screen().column() - 1);
    refresh();
}

void TerminalConsole::PaintIfChanged() {
    if (screen() == painted_ && LINES == painted_lines_ && COLS == painted_columns_) return;
    Paint();
}

int TerminalConsole::NextKey() {
    int empty_reads = 0;
    for (;;) {
        ThrowOnHangUp();
        int key = getch();
        if (key != ERR) return key;
        // Nothing waiting: sleep until the keyboard has something or a hang-up wakes the wait. A signal
        // (a resize, a hang-up) also ends the sleep.
        pollfd waits[] = {{STDIN_FILENO, POLLIN, 0}, {HangUpWakeDescriptor(), POLLIN, 0}};
        int ready = poll(waits, HangUpWakeDescriptor() >= 0 ? 2 : 1, -1);
        if (ready < 0 && errno != EINTR) throw TerminalLost(kGoneAway);
        if (ready <= 0 || (waits[1].revents & POLLIN) != 0) continue;
        if ((waits[0].revents & (POLLERR | POLLNVAL)) != 0) throw TerminalLost(kGoneAway);
        // Ready, and yet getch finds no key: the keyboard's end of file, or its terminal hung up.
        if (++empty_reads >= kEmptyReadsBeforeLost) throw TerminalLost(kGoneAway);
    }
}

std::string TerminalConsole::ReadTypedLine(int max_length) {
    std::string line;
    escape_keys_.Reset();
    Screen& shown = screen();
    const int row = shown.row();
    const int first_column = shown.column();
    auto type = [&](char c) {
        if (static_cast<int>(line.size()) >= max_length) return;
        line += c;
        shown.Print(std::string(1, c));
    };
    for (;;) {
        Paint();
        int key = NextKey();
        if (key == KEY_RESIZE) continue;
        EscapeKeys::Result taken = escape_keys_.Take(key);
        if (taken.meaning == EscapeKeys::Meaning::kIgnored) continue;
        int soft_key = taken.soft_key;
        if (key >= KEY_F(1) && key <= KEY_F(kSoftKeys)) soft_key = key - KEY_F(0);
        if (soft_key != 0) {
            for (char c : SoftKey(soft_key)) {
                if (c == kEnter) return line;
                type(c);
            }
        } else if (key == '\n' || key == '\r' || key == KEY_ENTER) {
            return line;
        } else if (key == KEY_BACKSPACE || key == kDelete || key == kCtrlH) {
            if (!line.empty()) {
                line.pop_back();
                int column = first_column + static_cast<int>(line.size());
                shown.PrintAt(row, column, " ");
                shown.MoveTo(row, column);
            }
        } else if (key >= ' ' && key < kDelete) {
            type(static_cast<char>(key));
        }
    }
}

bool TerminalConsole::PollKey() {
    ThrowOnHangUp();
    PaintIfChanged();
    int key = getch();
    while (key == KEY_RESIZE) {
        Paint();
        key = getch();
    }
    return key != ERR;
}

}  // namespace rigbook
