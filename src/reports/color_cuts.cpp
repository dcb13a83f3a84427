// The colour cuts: for every colour on the plot, the cuts it needs of each frame size and the sheets of
// colour medium to buy.
#include <array>
#include <string_view>
#include <vector>

#include "model/color_slots.h"
#include "reports/print_out.h"
#include "reports/reports.h"

namespace rigbook {

namespace {

constexpr std::string_view kTitle = "COLOR CUTS";
constexpr std::string_view kColumnHeader =
    "COLOR 7.5x7.5 10x10 12x12 4x4 14x14 8d 12d 14d SMSTRP MDSTRP LGSTRP SHTS";
constexpr std::string_view kTooManyColors =
    "200 OR MORE COLORS WERE USED. SOME MAY HAVE BEEN LOST IN THIS COMPILATION.";

// Where the count of each frame column prints: 7.5x7.5, 10x10, 12x12, 4x4, 14x14, 8d, 12d, 14d, then the
// small, mid and large strips.
constexpr std::array<int, kFrameColumns> kFrameColumnAt = {9, 16, 22, 27, 32, 36, 40, 44, 48, 54, 61};
constexpr int kSheetsColumn = 70;

}  // namespace

void PrintColorCuts(Session& session, const ReportAnswers&) {
    PrintOut job(session);
    job.SetHeading(kTitle, kColumnHeader);
    job.PrintHeading();
    const std::vector<ColorCuts> colors = TallyColorCuts(session.project);
    for (const ColorCuts& color : colors) {
        const bool stop = job.KeyPressed();
        PrintStream& out = job.out();
        out.Number(color.color);
        for (int i = 0; i < kFrameColumns; ++i) out.Column(kFrameColumnAt[i]).Number(color.cuts[i]);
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
