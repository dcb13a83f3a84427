// The colour cuts: for every colour on the plot, the cuts it needs of each frame size and the sheets of
// colour medium to buy.
#include "reports/color_cuts.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "model/record_lookup.h"
#include "model/rounding.h"
#include "reports/print_out.h"
#include "reports/reports.h"

namespace rigbook {

namespace {

constexpr std::string_view kTitle = "COLOR CUTS";
constexpr std::string_view kColumnHeader =
    "COLOR 7.5x7.5 10x10 12x12 4x4 14x14 8d 12d 14d SMSTRP MDSTRP LGSTRP SHTS";
constexpr std::string_view kTooManyColors =
    "200 OR MORE COLORS WERE USED. SOME MAY HAVE BEEN LOST IN THIS COMPILATION.";

// A frame column on paper: where its count prints and how many cuts of its size a sheet gives.
struct FrameColumn {
    int column;
    int cuts_per_sheet;
};
constexpr std::array<FrameColumn, kFrameColumns> kFrameColumnLayout = {{
    {9, 6},    // 7.5x7.5
    {16, 4},   // 10x10
    {22, 2},   // 12x12
    {27, 16},  // 4x4
    {32, 1},   // 14x14
    {36, 6},   // 8d
    {40, 4},   // 12d
    {44, 1},   // 14d
    {48, 9},   // small strip
    {54, 6},   // mid strip
    {61, 3},   // large strip
}};
constexpr int kSheetsColumn = 70;
// Added to the sheets before they are rounded, so that any started sheet counts as a whole one.
constexpr double kStartedSheet = 0.9;

}  // namespace

std::vector<ColorCuts> TallyColorCuts(const Project& project) {
    std::vector<ColorCuts> colors;
    colors.reserve(kColorSlots);
    for (int u = 1; u <= ExistingUnits(project); ++u) {
        const Unit& unit = project.units[u];
        if (unit.color == 0) continue;
        auto slot = std::find_if(colors.begin(), colors.end(),
                                 [&](const ColorCuts& c) { return c.color == unit.color; });
        if (slot == colors.end()) {
            if (static_cast<int>(colors.size()) == kColorSlots) continue;
            slot = colors.insert(colors.end(), ColorCuts{unit.color, {}});
        }
        const int code = InstrumentTypeOf(project, unit.instrument_type).frame_size;
        if (const std::optional<FrameSize> frame = FrameSizeCode(code)) {
            slot->cuts[frame->column - 1] += frame->cuts_per_unit;
        }
    }
    return colors;
}

int SheetsOf(const ColorCuts& color) {
    double sheets = kStartedSheet;
    for (int i = 0; i < kFrameColumns; ++i) {
        sheets += color.cuts[i] / static_cast<double>(kFrameColumnLayout[i].cuts_per_sheet);
    }
    return static_cast<int>(RoundHalfEven(sheets));
}

void RunColorCuts(Session& session) {
    PrintOut job(session);
    job.SetHeading(kTitle, kColumnHeader);
    job.PrintHeading();
    const std::vector<ColorCuts> colors = TallyColorCuts(session.project);
    for (const ColorCuts& color : colors) {
        const bool stop = job.KeyPressed();
        PrintStream& out = job.out();
        out.Number(color.color);
        for (int i = 0; i < kFrameColumns; ++i)
            out.Column(kFrameColumnLayout[i].column).Number(color.cuts[i]);
        out.Column(kSheetsColumn).Number(SheetsOf(color));
        job.EndLine();
        job.EndLine();
        // The last slot of the tally is taken: colours after it may have gone uncounted.
        if (&color == &colors.back() && static_cast<int>(colors.size()) == kColorSlots) {
            out.Text(kTooManyColors);
            job.EndLine();
        }
        if (stop) break;
    }
    job.Finish();
}

}  // namespace rigbook
