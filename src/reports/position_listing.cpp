// The positions listing: every lighting position 1 to 40 in use, with its length, height and where it hangs.
#include <string_view>

#include "model/record_lookup.h"
#include "model/stage.h"
#include "reports/print_out.h"
#include "reports/reports.h"

namespace rigbook {

namespace {

constexpr std::string_view kTitle = "POSITION DATA";
constexpr std::string_view kColumnHeader =
    "CODE  NAME            LENGTH  HEIGHT  TO CENTERLINE     TO PLASTER";
constexpr int kTitleRow = 21;
// Positions 41 to 50 are not listed.
constexpr int kLastListedPosition = 40;

constexpr int kNameColumn = 6;
constexpr int kLengthColumn = 24;
constexpr int kHeightColumn = 32;
// Each distance has five columns before its label begins: 38 to 42 for the first, 56 to 60 for the
// second.
constexpr int kSideDistanceColumn = 38;
constexpr int kSideLabelColumn = 43;
constexpr int kUpDownDistanceColumn = 56;
constexpr int kUpDownLabelColumn = 61;

}  // namespace

void PrintPositionListing(Session& session, const ReportAnswers&) {
    session.screen().PrintAt(kTitleRow, 1, kTitle);
    PrintOut job(session);
    // The listing brings its own heading writer in place of the standard one. It must be set
    // before PrintHeading, which prints nothing while there is no writer.
    job.SetHeading(kTitle, kColumnHeader, &PositionListingHeading);
    job.PrintHeading();
    for (int p = 1; p <= kLastListedPosition; ++p) {
        // A length of 0 means the position is not in use. With lengths 30, 0 and 25 at positions 1
        // to 3, the list shows codes 1 and 3.
        if (PositionOf(session.project, p).length == 0) continue;
        const LoadedPosition position = LoadPosition(session.project, p);
        job.out()
            .Number(p)
            .Column(kNameColumn)
            .Text(position.name)
            .Column(kLengthColumn)
            .Number(position.length)
            .Column(kHeightColumn)
            .Number(position.height)
            .Column(kSideDistanceColumn)
            .Number(position.side_distance)
            .Column(kSideLabelColumn)
            .Text(position.side_label)
            .Column(kUpDownDistanceColumn)
            .Number(position.up_down_distance)
            .Column(kUpDownLabelColumn)
            .Text(position.up_down_label);
        // A waiting key ends the list after this complete row. The break still leads to Finish, so
        // the rows collected so far are printed.
        if (job.EndUnpagedLine()) break;
    }
    job.Finish();
}

}  // namespace rigbook
