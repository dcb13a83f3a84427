// The console without a keyboard.
#include "platform/unattended_console.h"

#include <stdexcept>

namespace rigbook {

std::string UnattendedConsole::ReadTypedLine(int /*max_length*/) {
    throw std::logic_error("a print-out made from the shell asked a question on the screen");
}

}  // namespace rigbook
