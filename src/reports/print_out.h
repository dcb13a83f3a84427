// One print-out as one printer job: its text is collected through a PrintStream and handed to the printer
// whole at the end. It prints the heading at the top of each page, counts the data lines of a page, feeds
// the paper after 50 of them, and looks for the stop key after each data line.
//
// A report's loop:
//     PrintOut job(session, wide);
//     job.SetHeading(kTitle, kColumnHeader);
//     for (each record to list) {
//         job.StartDataLine();            // the heading, when the page is new
//         job.out().Column(6).Text(...);  // the line's items
//         if (!job.EndDataLine()) break;  // the stop key was pressed
//     }
//     job.Finish();                       // closing form feed, back to 80 columns, one job to the printer
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/printer.h"
#include "reports/print_stream.h"
#include "ui/banner.h"
#include "ui/session.h"

namespace rigbook {

class PrintOut {
public:
    static constexpr int kPageLines = 50;
    // A heading of a report's own, for reports whose heading differs from the standard block.
    using HeadingWriter = std::function<void(PrintStream&, const BannerLines&)>;

    // A print-out 80 columns wide, or 130 when wide.
    explicit PrintOut(Session& session, bool wide = false);
    PrintOut(const PrintOut&) = delete;
    PrintOut& operator=(const PrintOut&) = delete;

    PrintStream& out() { return out_; }

    // The standard heading block (ReportHeading) with this title and column header (none when empty).
    void SetHeading(std::string_view title, std::string_view column_header);
    // A heading of the report's own.
    void SetHeading(HeadingWriter writer);
    // Shows the banner afresh on the screen and prints the heading now, at the top of the page.
    void PrintHeading();

    // Before a data line: prints the heading when the page has none yet.
    void StartDataLine();
    // Ends a data line: the line end, one look for the stop key, and the count of the page. False once the
    // stop key has been pressed, so that the report prints no further line.
    bool EndDataLine();

    // One look for a waiting key, without waiting; a key is taken and stops the print-out.
    bool PollStopKey();
    // Counts printed data lines on the current page.
    void CountLines(int lines = 1);
    // When the page holds 50 counted lines or more: a form feed, and the next data line gets a heading.
    void PageIfFull();
    bool stopped() const { return stopped_; }

    // Ends the print-out with its form feed, sets the width back to 80 and hands the whole text to the
    // printer as one job.
    PrintResult Finish();
    // The job's text so far.
    const std::string& text() const { return text_.text(); }

private:
    Session& session_;
    JobTextSink text_;
    PrintStream out_{text_};
    std::string title_;
    std::string column_header_;
    HeadingWriter heading_writer_;
    bool has_heading_ = false;
    bool heading_due_ = true;
    int page_lines_ = 0;
    bool stopped_ = false;
    bool finished_ = false;
    PrintResult result_;
};

}  // namespace rigbook
