// The focus-area listing: every focus area in use, with its height and where it lies on the stage.
#include <cstdlib>
#include <string_view>

#include "model/project.h"
#include "model/stage.h"
#include "reports/print_out.h"
#include "reports/reports.h"

namespace rigbook {

namespace {

// Goes through the focus area codes in order and prints a line for each one in use, splitting each
// signed stage coordinate into a distance and a side label. It runs without asking for a range.
constexpr std::string_view kTitle = "FOCUS AREA DATA LISTING";
constexpr std::string_view kColumnHeader = "CODE NAME        HEIGHT   OFF CENTER          UP/DOWN";
constexpr int kTitleRow = 21;

constexpr int kNameColumn = 5;
constexpr int kHeightColumn = 20;
constexpr int kOffCenterColumn = 26;
constexpr int kSideLabelColumn = 31;
constexpr int kUpDownColumn = 45;
constexpr int kUpDownLabelColumn = 50;

}  // namespace

void PrintFocusAreaListing(Session& session, const ReportAnswers&) {
    session.screen().PrintAt(kTitleRow, 1, kTitle);
    PrintOut job(session);
    job.SetHeading(kTitle, kColumnHeader, &FocusAreaListingHeading);
    // Printed before the loop, so the heading appears even when no area is in use.
    job.PrintHeading();
    for (int f = 1; f <= Project::kFocusAreas; ++f) {
        const FocusArea& area = session.project.focus_areas[f];
        if (!area.InUse()) continue;
        // The sign goes into the label, not the number: an off_center of -12 prints 12, and
        // SideLabelOf gets the -12 to choose the side. up_down works the same way.
        job.out()
            .Number(f)
            .Column(kNameColumn)
            .Text(area.name)
            .Column(kHeightColumn)
            .Number(area.height)
            .Column(kOffCenterColumn)
            .Number(std::abs(area.off_center))
            .Column(kSideLabelColumn)
            .Text(SideLabelOf(area.off_center))
            .Column(kUpDownColumn)
            .Number(std::abs(area.up_down))
            .Column(kUpDownLabelColumn)
            .Text(UpDownLabelOf(area.up_down));
        if (job.EndUnpagedLine()) break;
    }
    job.Finish();
}

}  // namespace rigbook
