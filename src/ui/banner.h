// The two banner lines: the first heads nearly every screen, the second divides the entry screens, and both
// head the print-outs.
#pragma once

#include <string>

#include "platform/screen.h"

namespace rigbook {

struct BannerLines {
    std::string first;   // 58 characters
    std::string second;  // 79 characters
};

// Builds both banner lines afresh from their stored character codes.
BannerLines BuildBanner();

// Builds the banner lines and prints the first at row 1, column 1, ending the line.
BannerLines ShowBanner(Screen& screen);

}  // namespace rigbook
