// A print-out collected as one printer job, with its heading, paging and stop key.
#include "reports/print_out.h"

namespace rigbook {

PrintOut::PrintOut(Session& session, bool wide) : session_(session) {
    out_.set_width(wide ? PrintStream::kWideWidth : PrintStream::kNarrowWidth);
}

void PrintOut::SetHeading(std::string_view title, std::string_view column_header, HeadingWriter writer) {
    title_ = title;
    column_header_ = column_header;
    heading_writer_ = writer;
}

void PrintOut::PrintHeading() {
    // Cleared even when no heading is set, so that StartDataLine does not try again on the same
    // page.
    heading_due_ = false;
    if (heading_writer_ == nullptr) return;
    BannerLines banner = ShowBanner(session_.screen());
    heading_writer_(out_, session_.project, banner, title_, column_header_);
}

void PrintOut::StartDataLine() {
    if (heading_due_) PrintHeading();
}

bool PrintOut::KeyPressed() {
    return session_.console().PollKey();
}

bool PrintOut::EndUnpagedLine() {
    out_.LineEnd();
    return KeyPressed();
}

bool PrintOut::EndCountedLine(int counted) {
    const bool key = EndUnpagedLine();
    page_lines_ += counted;
    return key;
}

bool PrintOut::EndPagedLine(int counted) {
    // The key is kept across the page feed, so a full page is fed even when the caller is about to
    // stop.
    const bool key = EndCountedLine(counted);
    PageIfFull();
    return key;
}

void PrintOut::PageIfFull() {
    // The count may pass the limit: 49 lines and a record of 2 feed the page at 51. The extra line
    // is not carried over to the next page.
    if (page_lines_ < kPageLines) return;
    out_.FormFeed();
    page_lines_ = 0;
    heading_due_ = true;
}

PrintResult PrintOut::Finish() {
    // A second call returns the first result and sends nothing, so the job reaches the printer
    // once.
    if (finished_) return result_;
    finished_ = true;
    out_.FormFeed();
    out_.set_width(PrintStream::kNarrowWidth);
    result_ = session_.printer.PrintJob(text_.text());
    return result_;
}

}  // namespace rigbook
