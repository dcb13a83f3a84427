// The system date, read once at start as MM-DD-YYYY (the date SOURCE_DATE_EPOCH gives, when it is set); a
// fixed clock stands in for it in tests.
#pragma once

#include <string>

namespace rigbook {

class Clock {
public:
    virtual ~Clock() = default;
    // Today's date as two-digit month, "-", two-digit day, "-", four-digit year.
    virtual std::string Today() const = 0;
};

class SystemClock : public Clock {
public:
    std::string Today() const override;
};

class FixedClock : public Clock {
public:
    explicit FixedClock(std::string date) : date_(std::move(date)) {}
    std::string Today() const override { return date_; }

private:
    std::string date_;
};

}  // namespace rigbook
