// The system's reason for a failed call, as the screens and print-out messages tell it.
#pragma once

#include <string>

namespace rigbook {

// The reason for an errno value in the program's own capitals: "NO SPACE LEFT ON DEVICE".
std::string SystemReason(int error);

}  // namespace rigbook
