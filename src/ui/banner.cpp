// The banner, kept as character codes less 30 and rebuilt on every call.
#include "ui/banner.h"

#include <array>
#include <cstdint>

#include "model/rounding.h"

namespace rigbook {

namespace {

// Both banner lines lie end to end in one table of codes, each stored 30 below its character.
// Building turns the codes back in table order, and showing prints the first line but hands back
// both, so that a caller can place the second itself.
constexpr int kFirstLineLength = 58;
constexpr int kSecondLineLength = 79;
constexpr int kCodeOffset = 30;

// The two lengths must add up to the number of codes listed: a shorter list would still compile,
// its end filled with zeros.
constexpr std::array<int8_t, kFirstLineLength + kSecondLineLength> kBannerCodes = {
    12, 12, 2,  52, 43, 41, 36, 49, 49, 45, 2,  15, 2,  50, 35, 50, 39, 52, 57, 49, 52, 45, 2,
    49, 40, 2,  54, 42, 39, 2,  54, 42, 39, 35, 54, 52, 39, 2,  46, 43, 41, 42, 54, 43, 48, 41,
    2,  38, 39, 53, 43, 41, 48, 39, 52, 2,  12, 12, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31,
    31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31,
    31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31,
    31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31,
};

}  // namespace

BannerLines BuildBanner() {
    BannerLines lines;
    // Runs on across both calls of take: the first line uses codes 0 to 57 and the second starts
    // at 58, so the calls must keep this order.
    size_t next = 0;
    auto take = [&](std::string& line, int count) {
        for (int i = 0; i < count; ++i) {
            line += static_cast<char>(RoundHalfEven(kBannerCodes[next++]) + kCodeOffset);
        }
    };
    take(lines.first, kFirstLineLength);
    take(lines.second, kSecondLineLength);
    return lines;
}

BannerLines ShowBanner(Screen& screen) {
    BannerLines lines = BuildBanner();
    screen.PrintAt(1, 1, lines.first);
    screen.LineEnd();
    return lines;
}

}  // namespace rigbook
