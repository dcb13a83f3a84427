// ncurses backend of the console. The only file that calls the terminal library.
#include "platform/terminal_console.h"

#include <curses.h>

#include <csignal>
#include <string>

namespace rigbook {

namespace {

constexpr const char* kTooSmallNotice = "rigbook needs a window of at least 80 x 25";
constexpr int kEscape = 27;
constexpr int kDelete = 127;
constexpr int kCtrlH = 8;
// A read can fail once when a signal comes in; failing this often in a row, the keyboard is gone.
constexpr int kFailedReadsBeforeLost = 100;

// The signals that end the program: sent to it (hang-up, kill, alarms and user signals, limits) or raised by
// a crash, a failed assertion or an uncaught exception. None may leave the user's terminal in raw mode.
constexpr int kFatalSignals[] = {SIGTERM, SIGHUP,  SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU,
                                 SIGXFSZ, SIGABRT, SIGSEGV, SIGBUS,  SIGFPE,  SIGILL,    SIGSYS};

void RestoreTerminalAndDie(int signal_number) {
    endwin();
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

}  // namespace

TerminalConsole::TerminalConsole() {
    initscr();
    cbreak();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    set_escdelay(100);
    // Ctrl-C and Ctrl-\ would throw away the project in memory: the way out is the exit dialogue.
    std::signal(SIGINT, SIG_IGN);
    std::signal(SIGQUIT, SIG_IGN);
    for (int fatal : kFatalSignals) std::signal(fatal, RestoreTerminalAndDie);
    Paint();
}

TerminalConsole::~TerminalConsole() {
    clear();
    refresh();
    endwin();
}

void TerminalConsole::Paint() {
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

int TerminalConsole::SoftKeyOf(int key) {
    if (key >= KEY_F(1) && key <= KEY_F(kSoftKeys)) return key - KEY_F(0);
    if (escape_pending_ && key >= '0' && key <= '9') return key == '0' ? kSoftKeys : key - '0';
    return 0;
}

std::string TerminalConsole::ReadTypedLine(int max_length) {
    std::string line;
    escape_pending_ = false;
    Screen& shown = screen();
    const int row = shown.row();
    const int first_column = shown.column();
    auto type = [&](char c) {
        if (static_cast<int>(line.size()) >= max_length) return;
        line += c;
        shown.Print(std::string(1, c));
    };
    int failed_reads = 0;
    for (;;) {
        Paint();
        int key = getch();
        if (key == ERR) {
            // After so many failed reads in a row nobody is left to answer this prompt or any other: rather
            // than ask for ever, the program leaves every screen at once (see TerminalLost).
            if (++failed_reads >= kFailedReadsBeforeLost) throw TerminalLost();
            continue;
        }
        failed_reads = 0;
        if (key == KEY_RESIZE) continue;
        int soft_key = SoftKeyOf(key);
        escape_pending_ = false;
        if (soft_key != 0) {
            for (char c : SoftKey(soft_key)) {
                if (c == kEnter) return line;
                type(c);
            }
        } else if (key == kEscape) {
            escape_pending_ = true;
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
    Paint();
    nodelay(stdscr, TRUE);
    int key = getch();
    while (key == KEY_RESIZE) {
        Paint();
        key = getch();
    }
    nodelay(stdscr, FALSE);
    return key != ERR;
}

}  // namespace rigbook
