// The system clock.
#include "platform/clock.h"

#include <charconv>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string_view>

namespace rigbook {

namespace {

constexpr const char* kSourceDateEpoch = "SOURCE_DATE_EPOCH";

// The moment SOURCE_DATE_EPOCH gives, when it is set to a whole number of seconds.
std::optional<std::time_t> SourceDateEpoch() {
    const char* value = std::getenv(kSourceDateEpoch);
    if (value == nullptr) return std::nullopt;
    const std::string_view text(value);
    long long seconds = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return static_cast<std::time_t>(seconds);
}

}  // namespace

std::string SystemClock::Today() const {
    // A rebuild of the same project on another day gives the same print-outs when SOURCE_DATE_EPOCH is
    // set, as reproducible-build tools set it; its date is taken in UTC, as they expect.
    std::tm day{};
    const std::optional<std::time_t> epoch = SourceDateEpoch();
    if (!epoch || gmtime_r(&*epoch, &day) == nullptr) {
        std::time_t now = std::time(nullptr);
        localtime_r(&now, &day);
    }
    char date[16];
    std::strftime(date, sizeof date, "%m-%d-%Y", &day);
    return date;
}

}  // namespace rigbook
