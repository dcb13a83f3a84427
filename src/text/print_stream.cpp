// The printed-line layout rules.
#include "text/print_stream.h"

#include <algorithm>

#include "text/number_text.h"

namespace rigbook {

void PrintStream::PutRuns(std::string_view text, int count) {
    while (count > 0) {
        // A line already at or past a narrowed width still takes one character before it ends.
        const int run = std::min(count, std::max(width_ - column_, 1));
        if (text.empty()) {
            sink_.PutBlanks(run);
        } else {
            sink_.PutRun(text.substr(0, static_cast<size_t>(run)));
            text.remove_prefix(static_cast<size_t>(run));
        }
        column_ += run;
        count -= run;
        if (column_ >= width_) LineEnd();
    }
}

PrintStream& PrintStream::Text(std::string_view text) {
    // At the start of a line a new line would only leave an empty one: a text wider than the line starts
    // where it stands and runs on over the following lines.
    if (column_ > 0 && column_ + static_cast<int>(text.size()) > width_) LineEnd();
    PutRuns(text, static_cast<int>(text.size()));
    return *this;
}

PrintStream& PrintStream::Number(double value) {
    return Text(NumberText(value));
}

PrintStream& PrintStream::Number(int value) {
    return Text(WholeNumberForm(value).text());
}

PrintStream& PrintStream::Column(int n) {
    // A column past the line's width is taken within the line, as a printer head can reach no further.
    int target = std::max(n - 1, 0) % width_;
    if (column_ > target) LineEnd();
    PutRuns("", target - column_);
    return *this;
}

PrintStream& PrintStream::NextZone() {
    int next = (column_ / kZoneWidth + 1) * kZoneWidth;
    if (width_ - next <= kZoneWidth) return LineEnd();
    PutRuns("", next - column_);
    return *this;
}

PrintStream& PrintStream::LineEnd() {
    sink_.EndLine();
    column_ = 0;
    return *this;
}

PrintStream& PrintStream::FormFeed() {
    sink_.Put(kFormFeed);
    return LineEnd();
}

}  // namespace rigbook
