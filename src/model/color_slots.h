// The counting behind the colour cuts: the cuts of each frame column that every colour of the plot needs,
// and the sheets of colour medium they come out of.
// Pure: no screen, no printer.
#pragma once

#include <array>
#include <vector>

#include "model/frame_size.h"
#include "model/project.h"

namespace rigbook {

// The tally has room for this many colours; colours met after it is full are not counted.
inline constexpr int kColorSlots = 200;

// One colour of the plot and its cuts by frame column (columns 1 to 11 at 0 to 10).
struct ColorCuts {
    int color = 0;
    std::array<int, kFrameColumns> cuts{};
    bool operator==(const ColorCuts&) const = default;
};

// The colours of units 1 to the unit count, placed or not, in the order of the first unit that uses each,
// at most 200 of them. A unit adds the cuts of its instrument type's frame size; a frame size without
// meaning adds none, and its colour still takes its place in the tally.
std::vector<ColorCuts> TallyColorCuts(const Project& project);

// The sheets of colour medium a colour's cuts need: the cuts of each column divided by the cuts a sheet
// gives, plus 0.9 so that a started sheet is bought whole, rounded half to even.
int SheetsOf(const ColorCuts& color);

}  // namespace rigbook
