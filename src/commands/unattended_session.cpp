// The session of the shell commands.
#include "commands/unattended_session.h"

#include <stdexcept>
#include <utility>

namespace rigbook {

std::string UnattendedConsole::ReadTypedLine(int /*max_length*/) {
    throw std::logic_error("a print-out made from the shell asked a question on the screen");
}

UnattendedSession::UnattendedSession(Project project) : project_(std::move(project)) {}

std::string UnattendedSession::PrintedText() const {
    std::string text;
    for (const std::string& job : printer_.jobs()) text += job;
    return text;
}

}  // namespace rigbook
