// A session with nobody at the terminal, for print-outs made from the shell: the screen is the one in
// memory, no key is ever waiting, and every printer job is kept so that the command can write it out.
#pragma once

#include <string>

#include "model/project.h"
#include "platform/console.h"
#include "platform/printer.h"
#include "ui/input.h"
#include "ui/session.h"

namespace rigbook {

// A console without a keyboard: the stop key is never pressed, and a question cannot be answered, so
// asking one is a fault of the caller and ends the run loudly instead of waiting for ever.
class UnattendedConsole : public Console {
public:
    bool PollKey() override { return false; }

protected:
    std::string ReadTypedLine(int max_length) override;
};

class UnattendedSession {
public:
    explicit UnattendedSession(Project project);
    UnattendedSession(const UnattendedSession&) = delete;
    UnattendedSession& operator=(const UnattendedSession&) = delete;

    Session& session() { return session_; }
    Project& project() { return project_; }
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
