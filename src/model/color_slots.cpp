// The colour slots of a plot: each colour's cuts by frame column, and the sheets they need.
#include "model/color_slots.h"

#include <optional>
#include <unordered_map>

#include "model/record_lookup.h"
#include "model/rounding.h"

namespace rigbook {

namespace {

// How many cuts of each frame column one sheet of colour medium gives: 7.5x7.5, 10x10, 12x12, 4x4,
// 14x14, 8d, 12d, 14d, then the small, mid and large strips.
constexpr std::array<int, kFrameColumns> kCutsPerSheet = {6, 4, 2, 16, 1, 6, 4, 1, 9, 6, 3};
// Added to the sheets before they are rounded, so that any started sheet counts as a whole one.
constexpr double kStartedSheet = 0.9;

}  // namespace

std::vector<ColorCuts> TallyColorCuts(const Project& project) {
    std::vector<ColorCuts> colors;
    colors.reserve(kColorSlots);
    // The slot of each colour already in the tally.
    std::unordered_map<int, size_t> slot_of;
    for (int u = 1; u <= ExistingUnits(project); ++u) {
        const Unit& unit = project.units[u];
        if (unit.color == 0) continue;
        auto slot = slot_of.find(unit.color);
        if (slot == slot_of.end()) {
            if (static_cast<int>(colors.size()) == kColorSlots) continue;
            slot = slot_of.emplace(unit.color, colors.size()).first;
            colors.push_back(ColorCuts{unit.color, {}});
        }
        const int code = InstrumentTypeOf(project, unit.instrument_type).frame_size;
        if (const std::optional<FrameSize> frame = FrameSizeCode(code)) {
            colors[slot->second].cuts[frame->column - 1] += frame->cuts_per_unit;
        }
    }
    return colors;
}

int SheetsOf(const ColorCuts& color) {
    double sheets = kStartedSheet;
    for (int i = 0; i < kFrameColumns; ++i) sheets += color.cuts[i] / static_cast<double>(kCutsPerSheet[i]);
    return static_cast<int>(RoundHalfEven(sheets));
}

}  // namespace rigbook
