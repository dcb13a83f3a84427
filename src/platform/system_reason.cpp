// The system's reasons in capitals.
#include "platform/system_reason.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace rigbook {

// Copies the C library's error text and capitalises it in place; taking unsigned char keeps
// toupper defined for bytes above 127.
std::string SystemReason(int error) {
    std::string reason = std::strerror(error);
    std::transform(reason.begin(), reason.end(), reason.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return reason;
}

}  // namespace rigbook
