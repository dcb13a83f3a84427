// The system clock.
#include "platform/clock.h"

#include <ctime>

namespace rigbook {

std::string SystemClock::Today() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[16];
    std::strftime(date, sizeof date, "%m-%d-%Y", &local);
    return date;
}

}  // namespace rigbook
