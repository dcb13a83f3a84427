// A session with nobody at the terminal, for print-outs made from the shell: the unattended console, and
// every printer job kept so that the command can write it out.
#pragma once

#include <string>
#include <vector>

#include "model/project.h"
#include "platform/printer.h"
#include "platform/unattended_console.h"
#include "ui/input.h"
#include "ui/session.h"

namespace rigbook {

class UnattendedSession {
public:
    explicit UnattendedSession(Project project);
    UnattendedSession(const UnattendedSession&) = delete;
    UnattendedSession& operator=(const UnattendedSession&) = delete;

    Session& session() { return session_; }
    Project& project() { return project_; }
    // The jobs the print-outs sent, in order.
    const std::vector<std::string>& jobs() const { return printer_.jobs(); }
    // Every job the print-out sent, one after the other.
    std::string PrintedText() const;

private:
    Project project_;
    UnattendedConsole console_;
    Input input_{console_};
    MemoryPrinter printer_;
    Session session_{project_, input_, printer_};
};

}  // namespace rigbook
