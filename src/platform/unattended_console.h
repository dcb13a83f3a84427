// The console of the shell commands, where nobody sits at a terminal: the screen is the one in memory, no
// stop key is ever pressed, and a question cannot be answered, so asking one is a fault of the caller and
// ends the run loudly instead of waiting for ever.
#pragma once

#include <string>

#include "platform/console.h"

namespace rigbook {

class UnattendedConsole : public Console {
public:
    bool PollKey() override { return false; }

protected:
    std::string ReadTypedLine(int max_length) override;
};

}  // namespace rigbook
