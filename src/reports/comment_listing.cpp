// The comment listing: every comment code that holds a text, so that the codes in use can be kept track of.
#include <string_view>

#include "model/loads.h"
#include "model/record_lookup.h"
#include "reports/print_out.h"
#include "reports/reports.h"

namespace rigbook {

namespace {

constexpr std::string_view kTitle = "COMMENTS";
constexpr std::string_view kColumnHeader = "CODE  COMMENT ";
constexpr int kTextColumn = 6;

}  // namespace

void PrintCommentListing(Session& session, const ReportAnswers&) {
    PrintOut job(session);
    job.SetHeading(kTitle, kColumnHeader);
    job.PrintHeading();
    for (int code = 1; code <= Project::kComments; ++code) {
        if (!HasCommentText(session.project, code)) continue;
        job.out().Number(code).Column(kTextColumn).Text(CommentTextOf(session.project, code));
        if (job.EndUnpagedLine()) break;
    }
    job.Finish();
}

}  // namespace rigbook
