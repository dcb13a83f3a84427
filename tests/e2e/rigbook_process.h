// rigbook run in a tmux pane so that a test can signal it and see how it ended: its process id goes to a
// file, and after it ends the pane shows its exit status and whether the terminal is back in line mode.
#pragma once

#include <sys/types.h>

#include <fstream>
#include <string>

#include "e2e/tmux_terminal.h"

namespace rigbook::testing {

inline constexpr const char* kRigbookPidFile = "rigbook.pid";

// The pane's command: rigbook, then "RIGBOOK-ENDED-" and its status, then "icanon echo" when the terminal
// came back in its normal line mode.
inline std::string RigbookThenTerminalState() {
    return "sh -c " + ShellQuote(std::string("echo $$ >") + kRigbookPidFile + "; exec " + RIGBOOK_BINARY) +
           "; echo RIGBOOK-ENDED-$?; stty -a | tr ' ' '\\n' | grep -x -e echo -e icanon | tr '\\n' ' ';"
           " sleep 30";
}

// The process id of the rigbook that RigbookThenTerminalState started.
inline pid_t RigbookPid(const TmuxTerminal& terminal) {
    std::ifstream file(terminal.directory() / kRigbookPidFile);
    pid_t pid = 0;
    file >> pid;
    return pid;
}

}  // namespace rigbook::testing
