// One print-out as one printer job: its text is collected through a PrintStream and handed to the printer
// whole at the end. It prints the heading at the top of each page, counts the data lines of a page, feeds
// the paper after 50 of them, and takes the stop key.
//
// A paged report (the circuit listing, the unit lists, the patch by circuits):
//     PrintOut job(session, wide);
//     job.SetHeading(kTitle, kColumnHeader);
//     for (each record to list) {
//         job.StartDataLine();                // the heading, when the page is new
//         job.out().Column(6).Text(...);      // the line's items
//         if (job.EndPagedLine()) break;      // counted, paged; a key ends the list after this line
//     }
//     job.Finish();                           // closing form feed, back to 80 columns, one job to the
//     printer
//
// A report that runs on over page ends prints its heading once and looks for the key after each line:
//     job.PrintHeading();
//     for (each record to list) {
//         job.out()...;
//         if (job.EndUnpagedLine()) break;
//     }
//
// A report that lets the line under way print before it stops looks first:
//     const bool stop = job.KeyPressed();
//     job.out()...;
//     job.EndLine();
//     if (stop) break;
//
// A record of several rows that is paged only after its last row (the patch by units) ends each row with
// EndCountedLine and calls PageIfFull after the record. What a key stops (the list, one dimmer, one
// summary) is always the report's to decide.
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
    // Shows the banner afresh on the screen and prints the heading now, at the top of the page.
    void PrintHeading();

    // Before a data line: prints the heading when the page has none yet.
    void StartDataLine();

    // Ends the line being printed.
    void EndLine() { out_.LineEnd(); }
    // One look for a waiting key, without waiting; a waiting key is taken. True for this look only.
    bool KeyPressed();
    // Ends a line of a report that is not paged: the line end and one look for the key. True when a key was
    // waiting.
    bool EndUnpagedLine();
    // Ends a line that counts on the page (a line with the empty one before it counts 2): the line end, one
    // look for the key, and the count. True when a key was waiting.
    bool EndCountedLine(int counted);
    // The same, then the page fed when it is full. True when a key was waiting.
    bool EndPagedLine(int counted = 1);
    // When the page holds 50 counted lines or more: a form feed, and the next data line gets a heading.
    void PageIfFull();

    // Ends the print-out with its form feed, sets the width back to 80 and hands the whole text to the
    // printer as one job.
    PrintResult Finish();

private:
    Session& session_;
    JobTextSink text_;
    PrintStream out_{text_};
    std::string title_;
    std::string column_header_;
    HeadingWriter heading_writer_ = nullptr;
    bool heading_due_ = true;
    int page_lines_ = 0;
    bool finished_ = false;
    PrintResult result_;
};

}  // namespace rigbook
