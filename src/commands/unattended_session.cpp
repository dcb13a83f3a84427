// The session of the shell commands.
#include "commands/unattended_session.h"

#include <utility>

namespace rigbook {

UnattendedSession::UnattendedSession(Project project) : project_(std::move(project)) {}

std::string UnattendedSession::PrintedText() const {
    std::string text;
    for (const std::string& job : printer_.jobs()) text += job;
    return text;
}

}  // namespace rigbook
