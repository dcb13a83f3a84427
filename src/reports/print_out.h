// One print-out as one printer job: its text is collected through a PrintStream and handed to the printer
// whole at the end. It prints the heading at the top of each page, counts the data lines of a page, feeds
// the paper after 50 of them, and looks for the stop key after each data line.
//
// A report's plain loop:
//     PrintOut job(session, wide);
//     job.SetHeading(kTitle, kColumnHeader);
//     for (each record to list) {
//         job.StartDataLine();            // the heading, when the page is new
//         job.out().Column(6).Text(...);  // the line's items
//         if (!job.EndDataLine()) break;  // the stop key was pressed
//     }
//     job.Finish();                       // closing form feed, back to 80 columns, one job to the printer
//
// A report whose lines do not fit that loop uses the pieces instead: EndLine, KeyPressed (one look, for
// that look only), CountLines and PageIfFull, so that it can look for the key before a line, stop one
// section and go on with the next, count two lines per record, or page only after a record's rows.
#pragma once

#include <string>
#include <string_view>

#include "platform/printer.h"
#include "reports/report_heading.h"
#include "text/print_stream.h"
#include "ui/banner.h"
#include "ui/session.h"

namespace rigbook {

class PrintOut {
public:
    static constexpr int kPageLines = 50;
    // Prints a heading block: the standard one (ReportHeading) or one of the named writers of
    // report_heading.h for the reports whose heading differs.
    using HeadingWriter = void (*)(PrintStream& out, const Project& project, const BannerLines& banner,
                                   std::string_view title, std::string_view column_header);

    // A print-out 80 columns wide, or 130 when wide.
    explicit PrintOut(Session& session, bool wide = false);
    PrintOut(const PrintOut&) = delete;
    PrintOut& operator=(const PrintOut&) = delete;

    PrintStream& out() { return out_; }

    // The heading block with this title and column header (none when empty), standard unless another
    // writer is given.
    void SetHeading(std::string_view title, std::string_view column_header,
                    HeadingWriter writer = &ReportHeading);
    // Makes the print-out 130 columns wide, or 80.
    void SetWide(bool wide);
    // Shows the banner afresh on the screen and prints the heading now, at the top of the page.
    void PrintHeading();

    // Before a data line: prints the heading when the page has none yet.
    void StartDataLine();
    // Ends a data line: the line end, one look for the stop key, and the count of the page. False once the
    // stop key has been pressed, so that the report prints no further line.
    bool EndDataLine();

    // Ends the line being printed.
    void EndLine() { out_.LineEnd(); }
    // One look for a waiting key, without waiting; a waiting key is taken. True for this look only: what
    // the key stops is the report's to decide.
    bool KeyPressed();
    // Counts printed data lines on the current page.
    void CountLines(int lines = 1);
    // When the page holds 50 counted lines or more: a form feed, and the next data line gets a heading.
    void PageIfFull();
    // Whether EndDataLine has met the stop key.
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
    HeadingWriter heading_writer_ = nullptr;
    bool heading_due_ = true;
    int page_lines_ = 0;
    bool stopped_ = false;
    bool finished_ = false;
    PrintResult result_;
};

}  // namespace rigbook
